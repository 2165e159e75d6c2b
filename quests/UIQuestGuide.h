#pragma once
// The first-time guide: while the current story quest points at a button (its promptType), a
// soft pulse lies over that button until the player presses it. The pulse is drawn over the
// button and takes no presses, so the press goes to the button beneath.
#include <map>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "state/ContentDefinitions.h"

class UIQuestGuide : public Component {
public:
    // The path of the button a prompt points at, or nullptr when it points at none.
    static const char* PromptTarget(PromptType prompt);

    void Update(float dt) override;

    // The button pulsing now, or nullptr.
    const Button* target() const { return target_; }
    // The pulse over a button (made the first time a quest points there), or nullptr.
    const Image* PulseOver(const Button& button) const;

private:
    Image& Pulse(Button& button);

    std::map<const Button*, Image*> pulses_;
    const Button* target_ = nullptr;
    std::string pressedFor_;  // the quest whose button the player has pressed
    float time_ = 0;
};
