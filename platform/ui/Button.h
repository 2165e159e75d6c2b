/*
 * A clickable widget that reports presses through onClick and is copied through CloneSelf, since
 * its copy constructor is closed to outside code.
 */
#pragma once
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

class Button : public Selectable {
public:
    explicit Button(std::string name = {}, std::string labelText = {});
    WidgetKind kind() const override { return WidgetKind::Button; }
    std::string DisplayText() const override;

    Event<> onClick;

protected:
    std::unique_ptr<Widget> CloneSelf() const override { return std::unique_ptr<Widget>(new Button(*this)); }
    Button(const Button&) = default;
};
