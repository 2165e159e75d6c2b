#pragma once
// The shop screen: resource packs, inhabitants and random hero parts for coins, a result panel
// that offers the same again, and coin packs bought through the purchase service. Coins are
// credited only for a product identifier the shop sells.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/services/PurchaseService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "state/ContentDefinitions.h"
#include "state/content/SceneData.h"
#include "ui/ScreenFields.h"
#include "ui/UIMenu.h"

struct ScriptableItemAmountAndPrice {
    Button* button = nullptr;
    ScriptableItemAndAmount item;
    int32_t price = 0;
};

struct InhabitantsListForShop {
    Button* button = nullptr;
    int32_t amount = 0;
    int32_t price = 0;
};

struct HeroesListForShop {
    Button* button = nullptr;
    RarityType type = RarityType::normal;
    int32_t amount = 0;
    int32_t price = 0;
    Image* sprite = nullptr;
};

// A pack of coins sold for real money under a store product identifier.
struct CoinPack {
    Button* button = nullptr;
    std::string productId;
    int64_t coins = 0;
};

// From assets/scenes/game/UIShop.json.
struct UIShopSceneData {
    std::vector<ScriptableItemAmountAndPrice> resourcesItems;
    std::vector<InhabitantsListForShop> inhabitants;
    std::vector<HeroesListForShop> heroes;
    std::vector<CoinPack> coinPacks;
};

class UIShop : public Component, public PurchaseListener {
public:
    static inline UIShop* singleton = nullptr;

    static inline UIShopSceneData sceneData;
    static void ReadSceneData(SceneData& data);

    // The screen fills the menu's shop screen (made in the menu's Awake, which runs first).
    explicit UIShop(UIMenu& menu);
    ~UIShop() override;

    void Awake() override;
    void Update(float dt) override;

    void BuyResource(int index);
    void BuyInhabitants(int index);
    void BuyHero(int index);
    void OpenPanelWhatBuying(const std::string& itemName, int64_t amount, const Sprite* logo);
    // Asks the purchase service for the coin pack; the coins come with its completed callback.
    void BuyCoinPack(int index);

    void OnPurchaseComplete(const std::string& productId) override;
    void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;

    std::vector<ScriptableItemAmountAndPrice> resourcesItems;
    std::vector<InhabitantsListForShop> inhabitants;
    std::vector<HeroesListForShop> heroes;
    std::vector<CoinPack> coinPacks;
    const Sprite* spriteInhabitant = nullptr;
    ShopBuyType buyType = ShopBuyType::none;
    int buyingSlot = -1;
    int32_t buyingPrice = 0;

    Panel* panelWhatBuying = nullptr;
    Text* textWhatBuying = nullptr;
    Text* textAmount = nullptr;
    Image* imageLogo = nullptr;
    Button* buttonBuyMore = nullptr;
    Button* buttonCloseWhatBuying = nullptr;
    Panel* panelError = nullptr;
    Text* textError = nullptr;
    Button* buttonCloseError = nullptr;

private:
    void CreateWidgets();
    void BuyMore();
    // False, with the error panel, when the coins are short of price.
    bool CanPay(int32_t price);
    void ShowError(const std::string& message);

    UIMenu& menu;
    const ScreenFields field{*this, "UIShop"};
};
