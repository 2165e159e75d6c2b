#pragma once
// One look for every row of tabs: the tab shown is gold; one that can be opened has the tab
// colour; a locked one is greyed, cannot be pressed, and says in a small line what opens it.
#include <string>

#include "platform/ui/Button.h"

namespace TabLook {

enum class TabState { selected, open, locked };

// Colours the tab for its state; the selected one stays pressable (pressing it again keeps
// it). A locked tab shows unlockText under its caption.
void Show(Button& tab, TabState state, const std::string& unlockText = {});

// The small line of a locked tab, or nullptr while the tab has never been locked.
const Text* UnlockLine(const Button& tab);

}  // namespace TabLook
