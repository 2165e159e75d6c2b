#pragma once
// What the desktop test store shows while it waits for an answer: a panel over the whole
// interface naming the product, with Confirm and Cancel. Built when a purchase is asked (so it
// lies on top of every screen) and removed when answered.
// Paths: DesktopStoreOverlay/panel, /textProduct, /buttonConfirm, /buttonCancel.
#include "platform/engine/Component.h"
#include "platform/ui/Widget.h"

class DesktopTestStore;

class DesktopStoreOverlay : public Component {
public:
    explicit DesktopStoreOverlay(DesktopTestStore& store) : store(store) {}
    ~DesktopStoreOverlay() override;
    void Update(float dt) override;

private:
    void Build();
    void Remove();

    DesktopTestStore& store;
    WidgetHandle panel;
};
