/*
 * Keeps the resources tab in step with the town by rewriting its rows every frame while the tab is
 * visible. Awake has the shared list panel built inside the town's tab and takes over its row
 * template. Each refresh then combines stored amount, shop stock and tracking state, and a toggle
 * click goes straight to the tracking, whose state the next refresh reads back.
 */
#include "economy/UIResources.h"

#include <vector>

#include "economy/Ledger.h"
#include "economy/ResourceTracking.h"
#include "economy/UIResourceSlot.h"
#include "economy/UIStockListPanel.h"
#include "platform/engine/Scene.h"
#include "state/Formatting.h"
#include "ui/UIAudio.h"
#include "ui/UITown.h"
#include "ui/WidgetHelpers.h"

UIResources::UIResources(UITown& town) : town(town) {
    if (!singleton) singleton = this;
}

UIResources::~UIResources() {
    if (singleton == this) singleton = nullptr;
}

void UIResources::Awake() {
    UIStockListPanel::Parts parts = UIStockListPanel::Create(*town.panelResources, field);
    panel = parts.panel;
    content = parts.content;
    slotTemplate = std::move(parts.slotTemplate);
}

void UIResources::Update(float /*dt*/) {
    if (panel->activeInHierarchy()) RefreshList();
}

void UIResources::RefreshList() {
    using UIUtils::LongToString;
    const std::vector<Resource> listed = Global::AvailebleResourcesForCamp();
    UIUtils::BalanceTemplates(*slotTemplate, static_cast<int>(listed.size()), *content);
    for (size_t i = 0; i < listed.size(); ++i) {
        const Resource& entry = listed[i];
        UIResourceSlot slot(*content->child(i));
        slot.ShowItem(*entry.item);
        const int shop = Global::FindResourceIndexInGlobalListShop(entry.name);
        // A negative index means the shop list has no such resource, which counts as zero stock.
        const int64_t shopStock = shop >= 0 ? Global::resourcesShop[shop].amount : 0;
        slot.textValue->text = LongToString(entry.amount);
        // With 120 stored and 30 in the shop the row reads "120  +30"; without shop stock it is
        // just "120".
        if (shopStock != 0) slot.textValue->text += "  +" + LongToString(shopStock);
        slot.textPrice->text.clear();
        slot.toggle->SetActive(true);
        // The tick follows the strip: rows are reused, and a row can hold another resource once
        // a new building brings a resource into the list above it.
        slot.toggle->SetIsOnWithoutNotify(ResourceTracking::IsTracked(entry.name));
        // Holds its own copy of the entry, since the list ends with this call.
        Extensions::SetListener(slot.toggle->onValueChanged, [entry](bool on) {
            UIAudio::Click();
            if (on)
                ResourceTracking::Track(entry);
            else
                ResourceTracking::Untrack(entry.name);
        });
    }
}
