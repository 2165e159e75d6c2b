#pragma once
// The trade screen: the tradable goods with their stock and prices; the player picks one, chooses
// with the slider which part of the stock to sell and sells it for dollars. It opens from the
// Sell and Buy buttons of a trading building's manage panel and lies over that panel.
#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/ContentDefinitions.h"
#include "ui/ScreenFields.h"
#include "ui/ScreenStyle.h"

class UIBuild;

class UIResourceTrade : public Component {
public:
    static inline UIResourceTrade* singleton = nullptr;

    // The screen goes over the build screen's manage panel (made in the build screen's Awake,
    // which runs first).
    explicit UIResourceTrade(UIBuild& build);
    ~UIResourceTrade() override;

    void Awake() override;
    void Update(float dt) override;

    // Opens the screen with nothing selected and the slider at the whole stock.
    void Open();
    void Close();

    // The chosen item and its amount when it was chosen.
    std::optional<ScriptableItemAndAmount> selectedResource;

    Panel* panel = nullptr;
    Button* buttonClose = nullptr;
    Panel* content = nullptr;
    std::unique_ptr<Panel> slotTemplate;
    Button* buttonSell = nullptr;
    Button* buttonBuy = nullptr;
    Slider* sliderSellValue = nullptr;
    Text* textNameValue = nullptr;
    Text* textAmount = nullptr;
    Text* textAmountValue = nullptr;
    Text* textDollars = nullptr;
    Text* textDollarsValue = nullptr;
    Text* textRoom = nullptr;
    Text* textRoomValue = nullptr;  // what the bank still takes from a sale
    Color selectedColor = ScreenStyle::selectedColor;
    Color normalColor = ScreenStyle::tileColor;

private:
    void CreateWidgets(Widget& parent);
    void RefreshList();
    void RefreshSelection();
    void OnClickSell();

    UIBuild& build;
    const ScreenFields field{*this, "UIResourceTrade"};
};
