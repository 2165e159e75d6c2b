#pragma once
// The town panel's resources tab: the resources of the town with their stored amount and shop
// stock, each with a toggle that follows it in the tracked strip.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/ui/Panel.h"
#include "ui/ScreenFields.h"

class UITown;

class UIResources : public Component {
public:
    static inline UIResources* singleton = nullptr;

    // The list fills the town panel's resources tab (made in the town's Awake, which runs first).
    explicit UIResources(UITown& town);
    ~UIResources() override;

    void Awake() override;
    void Update(float dt) override;

    Panel* panel = nullptr;
    Panel* content = nullptr;
    std::unique_ptr<Panel> slotTemplate;

private:
    void RefreshList();

    UITown& town;
    const ScreenFields field{*this, "UIResources"};
};
