/*
 * Joins screen path and widget name into the canvas's lookup key.
 */
#include "ui/ScreenFields.h"

#include "platform/engine/Scene.h"

void ScreenFields::Register(Widget& widget) const {
    screen_.scene().canvas().Register(path_ + "/" + widget.name, widget);
}
