/*
 * Sells resources, inhabitants and hero parts for coins, and coin packs through the store behind
 * Purchases(). ReadSceneData keeps the complete offers, the constructor copies them, and
 * CreateWidgets binds one button per offer by its index. Coin purchases finish within the press:
 * check, grant, charge where the grant has not done so, then show the result and remember the
 * offer for BuyMore. A coin pack only starts a purchase, and the coins arrive later through
 * OnPurchaseComplete. The instance that holds the singleton is the one that listens to and updates
 * the store.
 */
#include "rewards/UIShop.h"

#include <algorithm>
#include <cstdint>

#include "economy/Ledger.h"
#include "heroes/Heroes.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene.h"
#include "rewards/RewardFeedback.h"
#include "rewards/ShopPurchases.h"
#include "state/ContentTexts.h"
#include "state/Global.h"
#include "state/InterfaceFlags.h"
#include "state/Texts.h"
#include "ui/ContentLanguage.h"
#include "ui/FixedText.h"
#include "ui/ScreenStyle.h"
#include "ui/UIAudio.h"
#include "ui/UIInfo.h"
#include "ui/WidgetFactory.h"

using namespace WidgetFactory;

namespace {

const Sprite inhabitantsPicture{"ui/inhabitants.png"};
const Sprite coinsPicture{"items/coins.png"};
constexpr float rowHeight = 72;
constexpr float rowSpacing = 6;
constexpr float listWidth = 520;
constexpr int coinPackColumns = 3;
constexpr float coinPackHeight = 96;

// The hero-part offer and its refusal, by rarity.
const char* HeroPartKey(RarityType type) {
    // Leaving out a default case lets a compiler warn about an unhandled rarity, while the return
    // below still covers the normal one. NoHeroKey follows the same pattern, and both need a new
    // text when a rarity is added.
    switch (type) {
        case RarityType::rare: return "shop.heroPartRare";
        case RarityType::legendary: return "shop.heroPartLegendary";
        case RarityType::normal: break;
    }
    return "shop.heroPartNormal";
}

const char* NoHeroKey(RarityType type) {
    switch (type) {
        case RarityType::rare: return "shop.noRareHero";
        case RarityType::legendary: return "shop.noLegendaryHero";
        case RarityType::normal: break;
    }
    return "shop.noNormalHero";
}

// The text under key of a list entry; empty when missing or not a text.
std::string TextField(const SceneData::Json& entry, const char* key) {
    return entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>() : "";
}

// A buy row: the whole row is the button; a picture, a name and the price in coins on top.
Button& AddOfferRow(Panel& list, const Sprite* picture, int32_t price) {
    // The row is named after its place in the list, so the first is "0". The list's vertical
    // layout positions it, which is why x and y are 0.
    Panel& row = AddPanel(list, std::to_string(list.childCount()), 0, 0, listWidth, rowHeight);
    // The button is a sibling of the picture and texts, not their parent. OfferName depends on
    // this when it goes up to the row and looks for the name there.
    Button& button = row.AddChild<Button>("button");
    button.Stretch();
    button.color = ScreenStyle::dialogButtonColor;
    AddImage(row, "image", 8, 8, 56, 56).sprite = picture;
    AddText(row, "textName", 76, 8, 300, 56, 22, TextAlignment::Left);
    AddImage(row, "imageCoins", 392, 20, 32, 32).sprite = &coinsPicture;
    AddText(row, "textPrice", 430, 8, 84, 56, 24, TextAlignment::Left, std::to_string(price));
    return button;
}

// Works for buttons made by AddOfferRow. The result is dereferenced without a test, so the row
// must keep a child called "textName".
Text& OfferName(Button& offer) {
    return *As<Text>(offer.parent()->FindChild("textName"));
}

Panel& AddList(Panel& content, const char* headingKey, const char* name, size_t rows) {
    FixedText::Bind(AddText(content, std::string(name) + "Heading", 0, 0, listWidth, 40, 26, TextAlignment::Left),
                    headingKey);
    // The spacing lies between rows, so one is taken off: three rows give 3 * 78 - 6 = 228. An
    // empty list gets 0 instead of -6.
    const float height = rows ? static_cast<float>(rows) * (rowHeight + rowSpacing) - rowSpacing : 0;
    Panel& list = AddPanel(content, name, 0, 0, listWidth, height);
    list.layout = PanelLayout::Vertical;
    list.spacing = rowSpacing;
    return list;
}

}  // namespace

void UIShop::ReadSceneData(SceneData& data) {
    sceneData = {};
    data.ForEachEntry("resourcesItems", [&](const SceneData::Json& entry, const std::string& path) {
        const ScriptableItem* item =
            data.ItemNamed(entry.contains("item") ? entry["item"] : SceneData::Json(), path + ".item");
        // Only resources have a shop stock to put a pack into.
        if (item && !dynamic_cast<const ScriptableResource*>(item)) {
            data.Problem(path + ".item", "\"" + item->name + "\" is not a resource");
            // Clearing the pointer makes the final test drop the entry, while its amount and price
            // are still read so that their problems can be reported in the same run.
            item = nullptr;
        }
        const int64_t amount = data.WholeNumber(entry, path, "amount", INT64_MAX);
        const auto price = static_cast<int32_t>(data.WholeNumber(entry, path, "price"));
        // The entry is kept only when item, amount and price are all set. Later code follows the
        // item pointer without a test and relies on this. The null is the button, filled in by
        // CreateWidgets.
        if (item && amount && price) sceneData.resourcesItems.push_back({nullptr, {item, amount}, price});
    });
    data.ForEachEntry("inhabitants", [&](const SceneData::Json& entry, const std::string& path) {
        const auto amount = static_cast<int32_t>(data.WholeNumber(entry, path, "amount"));
        const auto price = static_cast<int32_t>(data.WholeNumber(entry, path, "price"));
        if (amount && price) sceneData.inhabitants.push_back({nullptr, amount, price});
    });
    data.ForEachEntry("heroes", [&](const SceneData::Json& entry, const std::string& path) {
        const std::string type = TextField(entry, "type");
        const bool known = type == "normal" || type == "rare" || type == "legendary";
        if (!known) data.Problem(path + ".type", "must be \"normal\", \"rare\" or \"legendary\"");
        // An unknown type becomes normal here for want of a better value, but the test of known
        // below keeps such an entry out of the shop.
        const RarityType rarity = type == "rare"        ? RarityType::rare
                                  : type == "legendary" ? RarityType::legendary
                                                        : RarityType::normal;
        const auto amount = static_cast<int32_t>(data.WholeNumber(entry, path, "amount"));
        const auto price = static_cast<int32_t>(data.WholeNumber(entry, path, "price"));
        if (known && amount && price) sceneData.heroes.push_back({nullptr, rarity, amount, price, nullptr});
    });
    data.ForEachEntry("coinPacks", [&](const SceneData::Json& entry, const std::string& path) {
        const std::string productId = TextField(entry, "productId");
        if (productId.empty()) data.Problem(path + ".productId", "must be a store product identifier");
        const int64_t coins = data.WholeNumber(entry, path, "coins", INT64_MAX);
        // A pack has no price here, unlike the other offers, because it is not paid for in coins.
        // The identifier is what links a finished purchase back to its pack.
        if (!productId.empty() && coins) sceneData.coinPacks.push_back({nullptr, productId, coins});
    });
}

// Works on copies of the scene data, since CreateWidgets stores widget pointers in the offers and
// those belong to this screen alone.
UIShop::UIShop(UIMenu& menu)
    : resourcesItems(sceneData.resourcesItems),
      inhabitants(sceneData.inhabitants),
      heroes(sceneData.heroes),
      coinPacks(sceneData.coinPacks),
      spriteInhabitant(&inhabitantsPicture),
      menu(menu) {
    if (!singleton) singleton = this;
}

UIShop::~UIShop() {
    if (singleton != this) return;
    singleton = nullptr;
    // The store must not keep a pointer to a destroyed screen. An instance that is not the
    // singleton never registered, so it returns earlier and leaves the active listener in place.
    Purchases().SetListener(nullptr);
}

void UIShop::Awake() {
    CreateWidgets();
    buttonBuyMore->onClick.AddSceneListener([this] {
        UIAudio::Click();
        BuyMore();
    });
    buttonCloseWhatBuying->onClick.AddSceneListener([this] {
        UIAudio::Click();
        panelWhatBuying->SetActive(false);
    });
    buttonCloseError->onClick.AddSceneListener([this] {
        UIAudio::Click();
        panelError->SetActive(false);
    });
    // Comes after CreateWidgets, so a purchase reported from now on meets a finished screen. The
    // same singleton test guards the destructor and the update.
    if (singleton == this) {
        Purchases().SetListener(this);
        Purchases().UseScene(scene());
    }
}

// Puts the offers in one scrolling column below the title. The two dialogs are added to the screen
// itself instead, so they do not scroll away with the list.
void UIShop::CreateWidgets() {
    Panel& parent = *menu.panelShop;
    Panel& content = field(parent.AddChild<Panel>("content"));
    content.anchorMax = {1, 1};
    content.offsetMin = {10, ScreenStyle::titleHeight + 8};
    content.offsetMax = {-10, -6};
    content.layout = PanelLayout::Vertical;
    content.spacing = 8;
    content.scrollable = true;

    // The offers are fixed for the visit, so their buttons are bound once here.
    Panel& resourceList = field(AddList(content, "shop.resources", "resourcesItems", resourcesItems.size()));
    for (size_t i = 0; i < resourcesItems.size(); ++i) {
        ScriptableItemAmountAndPrice& offer = resourcesItems[i];
        offer.button = &AddOfferRow(resourceList, offer.item.item->image, offer.price);
        // The listener captures the index, not the offer, and BuyResource checks it against the
        // list. The lists must keep their order after this point, or a button would sell another
        // offer.
        offer.button->onClick.AddSceneListener([this, i] {
            UIAudio::Click();
            BuyResource(static_cast<int>(i));
        });
    }
    Panel& inhabitantList = field(AddList(content, "shop.inhabitants", "inhabitants", inhabitants.size()));
    for (size_t i = 0; i < inhabitants.size(); ++i) {
        InhabitantsListForShop& offer = inhabitants[i];
        offer.button = &AddOfferRow(inhabitantList, spriteInhabitant, offer.price);
        offer.button->onClick.AddSceneListener([this, i] {
            UIAudio::Click();
            BuyInhabitants(static_cast<int>(i));
        });
    }
    Panel& heroList = field(AddList(content, "shop.heroParts", "heroes", heroes.size()));
    for (size_t i = 0; i < heroes.size(); ++i) {
        HeroesListForShop& offer = heroes[i];
        offer.button = &AddOfferRow(heroList, spriteInhabitant, offer.price);
        offer.sprite = As<Image>(offer.button->parent()->FindChild("image"));
        offer.button->onClick.AddSceneListener([this, i] {
            UIAudio::Click();
            BuyHero(static_cast<int>(i));
        });
    }

    FixedText::Bind(AddText(content, "coinPacksHeading", 0, 0, listWidth, 40, 26, TextAlignment::Left),
                    "shop.coinPacks");
    // Rounds up to whole rows: seven packs in three columns give (7 + 2) / 3 = 3 rows, and the
    // height is 3 * 102 - 6 = 300. The division is on integers and must happen before the cast.
    const auto packRows = static_cast<float>((coinPacks.size() + coinPackColumns - 1) / coinPackColumns);
    Panel& packs = field(AddPanel(content, "coinPacks", 0, 0, listWidth,
                                  packRows ? packRows * (coinPackHeight + rowSpacing) - rowSpacing : 0));
    packs.layout = PanelLayout::Grid;
    packs.columns = coinPackColumns;
    packs.spacing = rowSpacing;
    // Three columns have two gaps, so a cell is (520 - 12) / 3, about 169 wide.
    packs.cellSize = {(listWidth - rowSpacing * (coinPackColumns - 1)) / coinPackColumns, coinPackHeight};
    for (size_t i = 0; i < coinPacks.size(); ++i) {
        Panel& cell = AddPanel(packs, std::to_string(i), 0, 0, packs.cellSize.x, coinPackHeight);
        Button& button = cell.AddChild<Button>("button");
        button.Stretch();
        button.color = ScreenStyle::tabColor;
        AddImage(cell, "image", 12, 24, 48, 48).sprite = &coinsPicture;
        AddText(cell, "textCoins", 64, 8, packs.cellSize.x - 70, 80, 26, TextAlignment::Left,
                Texts::Number(coinPacks[i].coins));
        coinPacks[i].button = &button;
        button.onClick.AddSceneListener([this, i] {
            UIAudio::Click();
            BuyCoinPack(static_cast<int>(i));
        });
    }

    panelWhatBuying = &field(ScreenStyle::AddDialog(parent, "panelWhatBuying", 380));
    Panel& result = ScreenStyle::DialogBox(*panelWhatBuying);
    textWhatBuying = &field(ScreenStyle::AddParagraph(result, "textWhatBuying", "", 24, 40));
    textWhatBuying->fontSize = 28;
    imageLogo = &field(AddImage(result, "imageLogo", 192, 72, 96, 96));
    textAmount = &field(ScreenStyle::AddParagraph(result, "textAmount", "", 180, 36));
    buttonBuyMore = &field(ScreenStyle::AddDialogButton(result, "buttonBuyMore", "", 230));
    FixedText::Bind(*buttonBuyMore->label(), "shop.buyMore");
    buttonCloseWhatBuying = &field(ScreenStyle::AddDialogButton(result, "buttonCloseWhatBuying", "", 300));
    FixedText::Bind(*buttonCloseWhatBuying->label(), "common.close");

    panelError = &field(ScreenStyle::AddDialog(parent, "panelError", 200));
    Panel& error = ScreenStyle::DialogBox(*panelError);
    textError = &field(ScreenStyle::AddParagraph(error, "textError", "", 24, 80));
    buttonCloseError = &field(ScreenStyle::AddDialogButton(error, "buttonCloseError", "", 116));
    FixedText::Bind(*buttonCloseError->label(), "common.close");
}

void UIShop::Update(float dt) {
    // Before the visibility test, so a purchase under way can proceed after the player leaves the
    // shop.
    if (singleton == this) Purchases().Update(dt);
    // The menu leaves the flag set when the shop button closes the shop, so ask the menu too.
    if (!InterfaceFlags::showShop || menu.lastMenuShown != menu.panelShop) {
        // The panels belong to the visit that opened them.
        panelWhatBuying->SetActive(false);
        panelError->SetActive(false);
        return;
    }
    // The rows are created without a name and get it here. Rebuilding the texts on each update
    // while the shop is shown lets them follow a change of language.
    for (const ScriptableItemAmountAndPrice& offer : resourcesItems)
        ContentLanguage::Apply(OfferName(*offer.button),
                               Texts::Format("shop.offerItem", {{"item", ContentTexts::Name(*offer.item.item)},
                                                                {"amount", Texts::Number(offer.item.amount)}}));
    for (const InhabitantsListForShop& offer : inhabitants)
        ContentLanguage::Apply(OfferName(*offer.button),
                               Texts::Format("shop.offerInhabitants", {{"amount", Texts::Number(offer.amount)}}));
    for (const HeroesListForShop& offer : heroes)
        ContentLanguage::Apply(OfferName(*offer.button),
                               Texts::Format(HeroPartKey(offer.type), {{"amount", Texts::Number(offer.amount)}}));
    if (panelWhatBuying->activeSelf())
        buttonBuyMore->interactable = buyingSlot != -1 && Global::GetCoinsAmount() >= buyingPrice;
}

// Tests the coins and explains a refusal, but takes nothing. The caller charges once the goods
// have been given.
bool UIShop::CanPay(int32_t price) {
    if (Global::CanPayCoins(price)) return true;
    ShowError(Texts::Get("shop.notEnoughCoins"));
    return false;
}

void UIShop::ShowError(const std::string& message) {
    // The result and error dialogs exclude each other: this closes the result, and
    // OpenPanelWhatBuying closes the error. A failed repeat purchase therefore replaces the
    // earlier success.
    panelWhatBuying->SetActive(false);
    ContentLanguage::Apply(*textError, message);
    panelError->SetActive(true);
}

void UIShop::BuyResource(int index) {
    if (index < 0 || index >= static_cast<int>(resourcesItems.size())) return;
    const ScriptableItemAmountAndPrice& offer = resourcesItems[static_cast<size_t>(index)];
    // The order of steps matters: the coins are tested before anything is given, and they are
    // taken only after the stock has accepted the goods. A refused stock therefore costs nothing.
    if (!CanPay(offer.price)) return;
    const std::string& name = ContentTexts::Name(*offer.item.item);
    if (!Global::AddResourcesShop(offer.item)) {
        ShowError(Texts::Format("shop.cannotStock", {{"item", name}}));
        return;
    }
    Global::DecreaseCoins(offer.price);
    RewardFeedback::Show(*offer.item.item, offer.item.amount, false);  // into the shop stock, not the stored
    OpenPanelWhatBuying(name, offer.item.amount, offer.item.item->image);
    // Remembered only after success, so a refused attempt does not change what BuyMore would
    // repeat.
    buyType = ShopBuyType::resource;
    buyingSlot = index;
    buyingPrice = offer.price;
}

void UIShop::BuyInhabitants(int index) {
    if (index < 0 || index >= static_cast<int>(inhabitants.size())) return;
    const InhabitantsListForShop& offer = inhabitants[static_cast<size_t>(index)];
    // The price goes into this call along with the amount, so there is no separate DecreaseCoins
    // here. Adding one would charge the player twice.
    if (!Global::BuyInhabitantsForCoins(offer.amount, offer.price)) {
        ShowError(Texts::Get("shop.notEnoughCoins"));
        return;
    }
    OpenPanelWhatBuying(Texts::Get("shop.inhabitants"), offer.amount, spriteInhabitant);
    buyType = ShopBuyType::inhabitants;
    buyingSlot = index;
    buyingPrice = offer.price;
}

void UIShop::BuyHero(int index) {
    if (index < 0 || index >= static_cast<int>(heroes.size())) return;
    const HeroesListForShop& offer = heroes[static_cast<size_t>(index)];
    if (!CanPay(offer.price)) return;
    // The price is not passed, unlike for inhabitants, so the charge follows separately once a
    // hero has come back. The rarity travels as a number and its enum values must match what the
    // draw expects.
    const ScriptablePeople* hero = Global::BuyRandomHeroPartForCoins(static_cast<int32_t>(offer.type), offer.amount);
    if (!hero) {
        // Nothing given, nothing charged; say so rather than show a purchase that did not happen.
        ShowError(Texts::Get(NoHeroKey(offer.type)));
        return;
    }
    Global::DecreaseCoins(offer.price);
    // The draw picked the hero: the player sees whom the part went to.
    OpenPanelWhatBuying(Texts::Format("heroes.partFor", {{"hero", ContentTexts::Name(*hero)}}), offer.amount,
                        hero->image);
    buyType = ShopBuyType::heroes;
    buyingSlot = index;
    buyingPrice = offer.price;
}

// Goes through the ordinary buy method, so coins and stock are checked afresh. For hero parts the
// hero is drawn again, and the new part may go to a different one.
void UIShop::BuyMore() {
    if (buyingSlot == -1) return;
    switch (buyType) {
        case ShopBuyType::heroes:
            BuyHero(buyingSlot);
            break;
        case ShopBuyType::inhabitants:
            BuyInhabitants(buyingSlot);
            break;
        case ShopBuyType::resource:
            BuyResource(buyingSlot);
            break;
        case ShopBuyType::none:
            break;
    }
}

// Fills the dialog before showing it. The amount is 64-bit because a resource offer may exceed the
// 32-bit range.
void UIShop::OpenPanelWhatBuying(const std::string& itemName, int64_t amount, const Sprite* logo) {
    ContentLanguage::Apply(*textWhatBuying, itemName);
    ContentLanguage::Apply(*textAmount, Texts::Format("shop.amount", {{"amount", Texts::Number(amount)}}));
    imageLogo->sprite = logo;
    panelError->SetActive(false);
    panelWhatBuying->SetActive(true);
}

void UIShop::BuyCoinPack(int index) {
    if (index < 0 || index >= static_cast<int>(coinPacks.size())) return;
    // Set at each press, just before the purchase, so that the store's question appears in the
    // language in use now.
    Purchases().SetWording({Texts::Get("store.title"), Texts::Get("store.question"), Texts::Get("store.note"),
                            Texts::Get("store.confirm"), Texts::Get("store.cancel")});
    // Nothing is credited here: the purchase may still be cancelled or fail, and its outcome comes
    // back through the listener methods.
    Purchases().Buy(coinPacks[static_cast<size_t>(index)].productId);
}

void UIShop::OnPurchaseComplete(const std::string& productId) {
    // Looks the pack up by identifier because the answer may come long after the press, when no
    // index is at hand. If two packs share an identifier, the first one decides the coins.
    const auto pack = std::find_if(coinPacks.begin(), coinPacks.end(),
                                   [&](const CoinPack& p) { return p.productId == productId; });
    // Without a matching pack the amount is unknown, so the purchase is logged and nothing is
    // credited.
    if (pack == coinPacks.end()) {
        Log::Warning("Purchase of unknown product " + productId + ": no coins credited");
        return;
    }
    Global::IncreaseCoins(pack->coins);
    // The coins are already credited at this point. The feedback and the message are extras that
    // are skipped when the coins item or the info screen does not exist.
    if (const ScriptableItem* coins = Global::CoinsItem()) RewardFeedback::Show(*coins, pack->coins);
    if (UIInfo::singleton)
        UIInfo::singleton->Show(Texts::Format("shop.coinsCredited", {{"coins", Texts::Number(pack->coins)}}));
}

// Leaves a log entry and shows nothing on screen. There is nothing to take back, as coins are
// added on completion and not before.
void UIShop::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    Log::Info("Purchase of " + productId + " failed: " + reason);
}
