// The small widget kinds: labels, pictures and the selectables.
#include <algorithm>
#include <cmath>

#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

Text::Text(std::string textName, std::string value) : Widget(std::move(textName)), text(std::move(value)) {}

Image::Image(std::string imageName, const Sprite* picture) : Widget(std::move(imageName)), sprite(picture) {
    raycastTarget = true;
}

void Image::SetFillAmount(float amount) {
    // std::clamp would let NaN through, so it is caught first and becomes an empty fill.
    fillAmount_ = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
}

Selectable::Selectable(std::string selectableName) : Widget(std::move(selectableName)) {
    raycastTarget = true;
}

void Selectable::AddLabel() {
    Text& text = AddChild<Text>("label");
    text.Stretch();
}

Button::Button(std::string buttonName, std::string labelText) : Selectable(std::move(buttonName)) {
    AddLabel();
    // label() is used unchecked because AddLabel has just created the child.
    label()->text = std::move(labelText);
}

std::string Button::DisplayText() const {
    return label() ? label()->text : std::string{};
}

Toggle::Toggle(std::string toggleName, bool on) : Selectable(std::move(toggleName)), isOn_(on) {
    AddLabel();
}

std::string Toggle::DisplayText() const {
    return label() ? label()->text : std::string{};
}

void Toggle::SetIsOn(bool on) {
    // Listeners hear only real changes. The new state is stored before they run, so a listener
    // that sets the same value again ends here instead of looping.
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.Invoke(on);
}

Slider::Slider(std::string sliderName, float minValue, float maxValue) : Selectable(std::move(sliderName)) {
    SetRange(minValue, maxValue);
}

float Slider::Clamp(float v) const {
    // NaN passes through std::clamp and never equals itself, so SetValue would otherwise store it
    // and notify on each call.
    if (std::isnan(v)) v = min_;
    if (wholeNumbers_) v = std::round(v);
    return std::clamp(v, min_, max_);
}

float Slider::normalizedValue() const {
    // A range of zero width gives 0 instead of dividing by zero. In the range 2 to 6, value 3
    // gives 0.25.
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}

void Slider::SetValue(float v) {
    const float clamped = Clamp(v);
    if (clamped == value_) return;
    value_ = clamped;
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
}

void Slider::SetRange(float minValue, float maxValue) {
    if (std::isnan(minValue)) minValue = 0;
    if (std::isnan(maxValue)) maxValue = minValue;
    // std::clamp requires min_ <= max_, so reversed ends are swapped before they are stored.
    if (maxValue < minValue) std::swap(minValue, maxValue);
    min_ = minValue;
    max_ = maxValue;
    // Brings the current value into the new range, notifying listeners if that moves it.
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    if (whole) {
        // The ends are rounded too, or clamping could return a fraction: 0.4 to 3.6 becomes 0 to
        // 4.
        min_ = std::round(min_);
        max_ = std::round(max_);
    }
    SetValue(value_);
}

Dropdown::Dropdown(std::string dropdownName) : Selectable(std::move(dropdownName)) {
    AddLabel();
}

std::string Dropdown::DisplayText() const {
    // The range test also covers an empty list, where value_ is 0 but there is no option to show.
    return value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[value_] : std::string{};
}

int Dropdown::Clamp(int v) const {
    // Without options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (options_.empty()) return 0;
    return std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshLabel();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // Resets the choice without invoking onValueChanged.
    value_ = 0;
    expanded_ = false;
    RefreshLabel();
}

void Dropdown::SetValue(int v) {
    const int clamped = Clamp(v);
    if (clamped == value_) return;
    value_ = clamped;
    // The label is refreshed before the event, so listeners already read the new text.
    RefreshLabel();
    onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int v) {
    value_ = Clamp(v);
    RefreshLabel();
}

Rect Dropdown::OptionRect(int index) const {
    const Rect& r = rect();
    const float h = r.Height();
    // Rows as tall as the closed box stack downwards from its bottom edge: with height 40 and
    // bottom at 100, option 1 spans 140 to 180.
    return {{r.min.x, r.max.y + h * static_cast<float>(index)},
            {r.max.x, r.max.y + h * static_cast<float>(index + 1)}};
}

void Dropdown::RefreshLabel() {
    if (Text* text = label()) text->text = DisplayText();
}
