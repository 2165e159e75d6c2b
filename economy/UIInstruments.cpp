/*
 * Shows the tools that standing buildings can make, with their stock. Awake builds the panel and
 * keeps the row template; while the panel is visible, Update rebuilds the list from the global
 * tools each frame, so no change has to be reported to it.
 */
#include "economy/UIInstruments.h"

#include "economy/UIResourceSlot.h"
#include "economy/UIStockListPanel.h"
#include "platform/engine/Scene.h"
#include "state/Formatting.h"
#include "ui/FixedText.h"
#include "ui/ScreenStyle.h"
#include "ui/UITown.h"
#include "ui/WidgetHelpers.h"

namespace {

// Looks at the building's whole craft list, whatever level a recipe may need; level 1 is enough.
bool MadeByAStandingBuilding(const ScriptableItem* tool) {
    for (const Buildings& building : Global::buildings) {
        if (building.level < 1 || !building.item) continue;
        for (const ScriptableRecipe* recipe : building.item->craft) {
            if (recipe && recipe->resultItem == tool) return true;
        }
    }
    return false;
}

}  // namespace

UIInstruments::UIInstruments(UITown& town) : town(town) {
    // The first instance stays the singleton, and the destructor clears the pointer only for that
    // one.
    if (!singleton) singleton = this;
}

UIInstruments::~UIInstruments() {
    if (singleton == this) singleton = nullptr;
}

std::vector<Instrument> UIInstruments::AvailebleInstruments() {
    std::vector<Instrument> listed;
    for (const Instrument& entry : Global::instruments) {
        if (MadeByAStandingBuilding(entry.item)) listed.push_back(entry);
    }
    return listed;
}

void UIInstruments::Awake() {
    UIStockListPanel::Parts parts = UIStockListPanel::Create(*town.panelInstruments, field);
    panel = parts.panel;
    content = parts.content;
    // Moved out because parts is local and would destroy the template at the end of Awake.
    slotTemplate = std::move(parts.slotTemplate);
    textEmpty = &field(ScreenStyle::AddParagraph(*panel, "textEmpty", "", 24, 120));
    FixedText::Bind(*textEmpty, "instruments.none");
    textEmpty->alignment = TextAlignment::Center;
    textEmpty->color = ScreenStyle::mutedText;
}

void UIInstruments::Update(float /*dt*/) {
    if (panel->activeInHierarchy()) RefreshList();
}

void UIInstruments::RefreshList() {
    const std::vector<Instrument> listed = AvailebleInstruments();
    textEmpty->SetActive(listed.empty());
    // Has to run before the loop, which takes child i of the content for tool i.
    UIUtils::BalanceTemplates(*slotTemplate, static_cast<int>(listed.size()), *content);
    for (size_t i = 0; i < listed.size(); ++i) {
        UIResourceSlot slot(*content->child(i));
        slot.ShowItem(*listed[i].item);
        slot.textValue->text = UIUtils::LongToString(listed[i].amount);
        // The row layout is shared with the resources, so its price and toggle are blanked for
        // tools.
        slot.textPrice->text.clear();
        slot.toggle->SetActive(false);
    }
}
