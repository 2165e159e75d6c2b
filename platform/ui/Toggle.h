/*
 * An on/off switch that tells listeners when its state changes; a clone keeps the state and the
 * scene listeners, not the run-time ones.
 */
#pragma once
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

class Toggle : public Selectable {
public:
    explicit Toggle(std::string name = {}, bool on = false);
    WidgetKind kind() const override { return WidgetKind::Toggle; }
    std::string DisplayText() const override;

    bool isOn() const { return isOn_; }
    // Notifies onValueChanged only when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    Event<bool> onValueChanged;

protected:
    // Plain new, because make_unique cannot reach the protected copy constructor.
    std::unique_ptr<Widget> CloneSelf() const override { return std::unique_ptr<Widget>(new Toggle(*this)); }
    Toggle(const Toggle&) = default;

private:
    bool isOn_ = false;
};
