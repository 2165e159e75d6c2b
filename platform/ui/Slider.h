#pragma once
// A horizontal slider from minValue (left) to maxValue (right).
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

class Slider : public Selectable {
public:
    explicit Slider(std::string name = {}, float minValue = 0, float maxValue = 1);
    WidgetKind kind() const override { return WidgetKind::Slider; }

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    float value() const { return value_; }
    float normalizedValue() const;  // 0..1 along the track

    // Clamps into [min, max] (rounded when wholeNumbers; NaN counts as min) and notifies
    // onValueChanged only when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // New bounds (swapped if reversed); the value is clamped again and notified if it moves.
    void SetRange(float minValue, float maxValue);
    void SetWholeNumbers(bool whole);

    Color fillColor{0.3f, 0.6f, 0.3f, 1};

    Event<float> onValueChanged;

protected:
    std::unique_ptr<Widget> CloneSelf() const override { return std::unique_ptr<Widget>(new Slider(*this)); }
    Slider(const Slider&) = default;

private:
    float Clamp(float value) const;
    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};
