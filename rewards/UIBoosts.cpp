/*
 * Runs the boosts screen and, with it, the countdown of all listed boosts. Each Update advances
 * the boosts, rewrites the line of running ones and, while the screen is open, refreshes the rows
 * from the global stock. Button presses go to the rules in Global, whose effects appear at the
 * next refresh. A video purchase takes two steps: WatchVideoFor remembers the boost, and
 * GrantVideoBoost adds it to the stock later.
 */
#include "rewards/UIBoosts.h"

#include <cmath>

#include "platform/engine/Scene.h"
#include "rewards/Boosts.h"
#include "rewards/GameADS.h"
#include "rewards/UIBoostSlot.h"
#include "state/BoostState.h"
#include "state/ContentTexts.h"
#include "state/Formatting.h"
#include "state/Global.h"
#include "state/InterfaceFlags.h"
#include "state/Texts.h"
#include "ui/ContentLanguage.h"
#include "ui/FixedText.h"
#include "ui/ScreenStyle.h"
#include "ui/UIAudio.h"
#include "ui/WidgetFactory.h"
#include "ui/WidgetHelpers.h"

using namespace WidgetFactory;

namespace {

// False without a GameADS instance, which leaves the video buttons disabled.
bool VideoReady() {
    return GameADS::singleton && GameADS::singleton->IsRewardedVideoReady();
}

}  // namespace

void UIBoosts::ReadSceneData(SceneData& data) {
    sceneData.boosts = data.ItemsOfKind<ScriptableBoost>("boosts", "boost");
}

// The first instance becomes the singleton; the destructor of a later one leaves it in place.
UIBoosts::UIBoosts(UIMenu& menu) : boosts(sceneData.boosts), menu(menu) {
    if (!singleton) singleton = this;
}

UIBoosts::~UIBoosts() {
    if (singleton != this) return;
    singleton = nullptr;
}

void UIBoosts::Awake() {
    CreateWidgets(*menu.panelBoosts);
    buttonOpenShop->onClick.AddSceneListener([this] {
        // Closed first, so the message is not still open when the player returns from the shop.
        panelShop->SetActive(false);
        menu.OnClickButtonShop();  // plays the click itself
    });
    buttonCloseShop->onClick.AddSceneListener([this] {
        UIAudio::Click();
        panelShop->SetActive(false);
    });
}

void UIBoosts::GrantVideoBoost() {
    if (videoBoost) Global::boosts[videoBoost->name] += 1;
    // Forgetting the boost makes a second call grant nothing until another video is asked for.
    videoBoost = nullptr;
}

void UIBoosts::CreateWidgets(Widget& parent) {
    textBoostInTop = &field(AddText(parent, "textBoostInTop", 16, ScreenStyle::titleHeight + 8, 508, 84, 20,
                                    TextAlignment::TopLeft));
    content = &field(parent.AddChild<Panel>("content"));
    content->anchorMax = {1, 1};
    content->offsetMin = {10, ScreenStyle::titleHeight + 100};
    content->offsetMax = {-10, -6};
    content->layout = PanelLayout::Vertical;
    content->spacing = 8;
    content->scrollable = true;
    // Kept outside the widget tree as the pattern for rows, which RefreshSlots adds to the content
    // panel.
    boostSlotTemplate = UIBoostSlot::CreateTemplate();

    panelShop = &field(ScreenStyle::AddDialog(parent, "panelShop", 250));
    Panel& box = ScreenStyle::DialogBox(*panelShop);
    FixedText::Bind(ScreenStyle::AddParagraph(box, "textShop", "", 24, 80), "boosts.notEnoughCoins");
    buttonOpenShop = &field(ScreenStyle::AddDialogButton(box, "buttonOpenShop", "", 104));
    FixedText::Bind(*buttonOpenShop->label(), "menus.5");
    buttonCloseShop = &field(ScreenStyle::AddDialogButton(box, "buttonCloseShop", "", 174));
    FixedText::Bind(*buttonCloseShop->label(), "common.close");
}

void UIBoosts::Update(float dt) {
    // Comes before the visibility test so that boosts run down with the screen closed, and before
    // the text so that it shows this frame's remaining time.
    Global::CountDownBoosts(boosts, dt);
    textBoostInTop->text = RunningBoostsText();
    textBoostInTop->font.set = ContentLanguage::CurrentFontSet();
    if (InterfaceFlags::showBoosts)
        RefreshSlots();
    else
        panelShop->SetActive(false);  // the message belongs to the visit that asked
}

// Joins one formatted row per running boost. A remaining time of 12.5 seconds shows as 12, and
// 13.5 as 14.
std::string UIBoosts::RunningBoostsText() const {
    std::string text;
    for (const auto& [name, seconds] : Global::boostsActive) {
        if (!Global::IsBoostRunning(name)) continue;
        // Rounded to nearest, a half to the even neighbour (the default rounding mode).
        const auto shown = static_cast<long long>(std::nearbyint(seconds));
        text += Texts::Format("boosts.runningRow", {{"boost", DisplayName(name)}, {"seconds", std::to_string(shown)}});
    }
    // With nothing running the heading is left out too, so the line is blank.
    return text.empty() ? text : Texts::Format("boosts.running", {{"boosts", text}});
}

// The running map knows boosts only by name, so the list is searched for the translated one. A
// name not in the list is shown as it is.
std::string UIBoosts::DisplayName(const std::string& name) const {
    std::string shown = name;
    for (const ScriptableBoost* boost : boosts)
        if (boost->name == name) ContentLanguage::Apply(shown, ContentTexts::Name(*boost));
    return shown;
}

void UIBoosts::RefreshSlots() {
    // Matches the number of rows to the list before the loop, which relies on row i existing for
    // boost i.
    UIUtils::BalanceTemplates(*boostSlotTemplate, static_cast<int>(boosts.size()), *content);
    const bool videoReady = VideoReady();
    for (size_t i = 0; i < boosts.size(); ++i) {
        const ScriptableBoost& boost = *boosts[i];
        // A temporary view, looked up again every frame; the row widgets themselves persist.
        UIBoostSlot slot(*content->child(i));
        slot.image->sprite = boost.image;
        ContentLanguage::Apply(*slot.textName, ContentTexts::Name(boost));
        ContentLanguage::Apply(*slot.textInfo, ContentTexts::Information(boost) + " " +
                                                   Utils::PrettySeconds(static_cast<float>(boost.addSeconds)));
        const int32_t held = Global::BoostsHeld(boost);
        const bool inStock = held >= 1;
        // A held boost can always be used, even one the shop does not sell.
        slot.buttonFirst->SetActive(inStock || boost.buy);
        slot.textAction->SetActive(inStock || boost.buy);
        FixedText::Bind(*slot.textAction, inStock ? "boosts.use" : "boosts.buy");
        slot.imageCoins->SetActive(!inStock);
        // Three held show as "[3]"; with none held the bare number is the price, next to the coin
        // mark.
        slot.textButtonFirst->text =
            inStock ? "[" + std::to_string(held) + "]" : std::to_string(boost.shopPrice);
        // The listener is set on each refresh because the same button changes between using and
        // buying as the stock changes. The lambdas capture the boost definition itself, not the
        // loop's pointer, so they stay valid after the loop as long as the definition exists.
        if (inStock)
            Extensions::SetListener(slot.buttonFirst->onClick, [&boost] {
                UIAudio::Click();
                Global::UseBoost(boost);
            });
        else
            Extensions::SetListener(slot.buttonFirst->onClick, [this, &boost] {
                UIAudio::Click();
                Buy(boost);
            });
        slot.buttonSecond->SetActive(boost.watchAd);
        // The button stays visible without a ready video but cannot be pressed.
        slot.buttonSecond->interactable = videoReady;
        Extensions::SetListener(slot.buttonSecond->onClick, [this, &boost] {
            UIAudio::Click();
            WatchVideoFor(boost);
        });
    }
}

void UIBoosts::Buy(const ScriptableBoost& boost) {
    // A refused purchase has changed nothing, so opening the message is all that is left to do.
    if (!Global::BuyBoost(boost)) panelShop->SetActive(true);
}

void UIBoosts::WatchVideoFor(const ScriptableBoost& boost) {
    if (!GameADS::singleton) return;
    // GameADS is told only the purpose, so the chosen boost is stored here, before the request.
    // Asking for another video replaces it.
    videoBoost = &boost;
    GameADS::singleton->ShowRewardedVideo(static_cast<int>(AdsType::boosts));
}
