#pragma once
// The town panel's tools tab: the tools the town's buildings can make, with their amounts.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "state/Global.h"
#include "ui/ScreenFields.h"

class UITown;

class UIInstruments : public Component {
public:
    static inline UIInstruments* singleton = nullptr;

    // The list fills the town panel's tools tab (made in the town's Awake, which runs first).
    explicit UIInstruments(UITown& town);
    ~UIInstruments() override;

    // Copies of the tools that a recipe of a standing building makes, in list order, each once.
    // Researches are not asked: a tool shows as soon as its workshop stands.
    static std::vector<Instrument> AvailebleInstruments();

    void Awake() override;
    void Update(float dt) override;

    Panel* panel = nullptr;
    Panel* content = nullptr;
    std::unique_ptr<Panel> slotTemplate;
    // Said while no standing building makes a tool, so the tab does not look broken.
    Text* textEmpty = nullptr;

private:
    void RefreshList();

    UITown& town;
    const ScreenFields field{*this, "UIInstruments"};
};
