#pragma once
// The base of the widgets a player acts on. A selectable that is not interactable ignores the
// pointer and refuses script actions. Button, Toggle and Dropdown carry a child Text "label".
#include "platform/assets/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

class Selectable : public Widget {
public:
    explicit Selectable(std::string name = {});

    bool interactable = true;
    const Sprite* sprite = nullptr;  // background picture; nullptr draws a plain rectangle
    Color color{0.9f, 0.9f, 0.9f, 1};

    // The child named "label", if there is one.
    Text* label() const { return As<Text>(FindChild("label")); }

protected:
    Selectable(const Selectable&) = default;
    void AddLabel();
};
