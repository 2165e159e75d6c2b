#pragma once
// Helpers every screen uses on its widgets.
#include <utility>

#include "platform/ui/Event.h"
#include "platform/ui/Widget.h"

namespace UIUtils {

// Makes container hold exactly amount children: missing ones are copies of slotTemplate (each
// keeping the template's placement), surplus ones are removed from the last down. Existing
// children stay where they are, so a list refreshes by balancing and then filling child i with
// entry i. A negative amount counts as 0.
void BalanceTemplates(const Widget& slotTemplate, int amount, Widget& container);

}  // namespace UIUtils

namespace Extensions {

// Replaces the handlers bound at run time with handler; handlers bound in the scene stay.
// Works the same for events with no argument and with a bool, int, float or object argument.
template <class... Args, class Handler>
void SetListener(Event<Args...>& event, Handler&& handler) {
    event.RemoveAllListeners();
    event.AddListener(std::forward<Handler>(handler));
}

}  // namespace Extensions

namespace Utils {

// True while the mouse pointer or a touch is over an interface widget, or a widget is being
// pressed or dragged (in the active scene).
bool IsCursorOverUserInterface();

}  // namespace Utils
