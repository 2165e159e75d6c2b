#pragma once
// What the desktop stand-in shows while a video plays: a panel over the whole interface with
// a countdown and a Skip button. Built when a video starts (so it lies on top of every screen)
// and removed when it ends. Paths: DesktopVideoOverlay/panel, /countdown, /buttonSkip.
#include "platform/engine/Component.h"
#include "platform/ui/Widget.h"

class DesktopVideoService;

class DesktopVideoOverlay : public Component {
public:
    explicit DesktopVideoOverlay(DesktopVideoService& service) : service(service) {}
    ~DesktopVideoOverlay() override;
    void Update(float dt) override;

private:
    void Build();
    void Remove();

    DesktopVideoService& service;
    WidgetHandle panel;
    WidgetHandle countdown;
};
