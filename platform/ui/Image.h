#pragma once
// A picture, tinted, optionally filled only in part (progress bars).
#include "platform/assets/Sprite.h"
#include "platform/ui/Widget.h"

enum class FillDirection { LeftToRight, BottomToTop };

class Image : public Widget {
public:
    explicit Image(std::string name = {}, const Sprite* sprite = nullptr);
    WidgetKind kind() const override { return WidgetKind::Image; }

    const Sprite* sprite = nullptr;  // nullptr draws a plain rectangle of the tint
    Color color{1, 1, 1, 1};
    FillDirection fillDirection = FillDirection::LeftToRight;
    // Degrees clockwise about the centre (a wheel). A turned picture is always drawn whole.
    float rotation = 0;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1 (NaN counts as 0)

protected:
    std::unique_ptr<Widget> CloneSelf() const override { return std::make_unique<Image>(*this); }

private:
    float fillAmount_ = 1;
};
