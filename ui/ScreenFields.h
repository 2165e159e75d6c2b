#pragma once
// Scripts and tests find a screen's widgets as "Screen/name" (`UIBuild/buttonSocial`). A widget
// put through its screen's ScreenFields is registered under the name it was created with, so
// each name is written once, where the widget is made.
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Widget.h"

class ScreenFields {
public:
    // path: the screen's class name (or, from Inside, a registered widget's path).
    ScreenFields(const Component& screen, std::string path) : screen_(screen), path_(std::move(path)) {}

    // Registers widget as "path/name" and hands it back. Only once the screen is in its scene.
    template <class W>
    W& operator()(W& widget) const {
        Register(widget);
        return widget;
    }
    // The fields of a registered widget's inside: "Screen/dialog/buttonClose".
    ScreenFields Inside(const Widget& widget) const { return {screen_, path_ + "/" + widget.name}; }

private:
    void Register(Widget& widget) const;

    const Component& screen_;
    std::string path_;
};
