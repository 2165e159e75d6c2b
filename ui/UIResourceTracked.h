#pragma once
// The strip over the map with the resources the player follows and their stored amounts.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/ui/Panel.h"
#include "ui/ScreenFields.h"

class UIResourceTracked : public Component {
public:
    static inline UIResourceTracked* singleton = nullptr;

    explicit UIResourceTracked(Widget& parent);
    ~UIResourceTracked() override;

    void Awake() override;
    void Update(float dt) override;

    Panel* content = nullptr;
    std::unique_ptr<Panel> slotTemplate;

private:
    Widget& parent;
    const ScreenFields field{*this, "UIResourceTracked"};
};
