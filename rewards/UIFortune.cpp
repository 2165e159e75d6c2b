/*
 * Turns a spin from a button press into a granted prize, keeping the outcome and the picture on
 * separate tracks. Scene data is read first, the constructor copies it, and Awake builds the
 * widgets that Update then refreshes. A coin press or TurnForAds sets spinType and calls
 * StartSpin, which locks the screen through canWeTurn and starts the TurnTheWheel routine. That
 * routine advances position_ in whole steps and hands each step's angle and wait to the drawing
 * code, which glides between them. AddReward grants the sector reached, and CloseTheWheel finally
 * sets canWeTurn again, so a path that skipped it would leave the wheel locked.
 */
#include "rewards/UIFortune.h"

#include <chrono>
#include <cmath>

#include "economy/Ledger.h"
#include "heroes/UIPeoples.h"
#include "platform/base/Clock.h"
#include "platform/base/Random.h"
#include "platform/engine/Scene.h"
#include "rewards/GameADS.h"
#include "state/ContentTexts.h"
#include "state/DateTimeText.h"
#include "state/Formatting.h"
#include "state/Global.h"
#include "state/InterfaceFlags.h"
#include "state/PlayerHooks.h"
#include "state/Texts.h"
#include "ui/ContentLanguage.h"
#include "ui/FixedText.h"
#include "ui/ScreenStyle.h"
#include "ui/UIAudio.h"
#include "ui/UIMenu.h"
#include "ui/WidgetFactory.h"

using namespace WidgetFactory;

namespace {

const Sprite wheelPicture{"ui/fortune_wheel.png"};
const Sprite pointerPicture{"ui/fortune_pointer.png"};
const Sprite openPicture{"ui/fortune_button.png"};
const Sprite coinsPicture{"items/coins.png"};
const Sprite inhabitantsPicture{"ui/inhabitants.png"};

constexpr float boxWidth = 480;
constexpr float boxHeight = 860;
constexpr float wheelSide = 420;
constexpr float wheelTop = 170;
constexpr float slotSide = 92;
constexpr float slotRadius = 138;
// With nine sectors this is 40 degrees. The wheel has two step positions per sector, which is why
// the sector is found as position_ / 2.
constexpr float degreesPerSector = 360.0f / Fortune::sectors;

const char* WheelKey(FortuneType wheel) {
    // There is no default case, so a compiler can warn when a new wheel type is not handled. The
    // return after the switch serves the normal wheel and gives any other value a valid key.
    switch (wheel) {
        case FortuneType::rare:
            return "fortune.rare";
        case FortuneType::legendary:
            return "fortune.legendary";
        case FortuneType::normal:
            break;
    }
    return "fortune.normal";
}

// Takes the colours from the live heroes screen when there is one and from its scene data
// otherwise, so it also works before that screen exists. The modulo wraps a rarity past the end:
// with three colours, rarity 4 gives colour 1. The list must hold at least one colour.
Color RarityColor(int rarity) {
    const auto& colors =
        UIPeoples::singleton ? UIPeoples::singleton->rarityColors : UIPeoples::sceneData.rarityColors;
    return colors[static_cast<size_t>(rarity) % colors.size()];
}

bool VideoReady() {
    return GameADS::singleton && GameADS::singleton->IsRewardedVideoReady();
}

// Builds one wheel in file order, because the place in the list is the sector number. A faulty
// entry is reported but still pushed, so the prizes after it keep their sectors.
std::vector<Reward> ReadWheel(SceneData& data, const std::string& key) {
    std::vector<Reward> wheel;
    data.ForEachEntry(key, [&](const SceneData::Json& entry, const std::string& path) {
        Reward reward;
        if (entry.contains("name") && entry["name"].is_string())
            reward.name = entry["name"].get<std::string>();
        if (entry.contains("workers")) {
            reward.workers = static_cast<int32_t>(data.WholeNumber(entry, path, "workers"));
            // Inhabitants have no item to take a picture from, so the reward carries this one. It
            // points to a constant of this file, which outlives the rewards.
            reward.image = &inhabitantsPicture;
        }
        if (entry.contains("item")) {
            reward.item.item = data.ItemNamed(entry["item"], path + ".item");
            reward.item.amount = data.WholeNumber(entry, path, "amount");
        }
        const ScriptableItem* item = reward.item.item;
        // Two mistakes get their own message: an item with a positive amount that is of a kind the
        // wheel cannot grant, and an entry that names neither workers nor an item.
        if (!Fortune::GrantsSomething(reward) && reward.item.amount > 0 && item)
            data.Problem(path + ".item",
                         "\"" + item->name +
                             "\" grants nothing as a prize: a prize is inhabitants, hero parts, "
                             "a resource or a boost");
        else if (!Fortune::GrantsSomething(reward) && !entry.contains("item") && !entry.contains("workers"))
            data.Problem(path,
                         "grants nothing: give the prize \"workers\" or an \"item\" with an \"amount\"");
        wheel.push_back(reward);
    });
    if (static_cast<int>(wheel.size()) != Fortune::sectors)
        data.Problem(key, "must list " + std::to_string(Fortune::sectors) + " prizes, one per sector");
    // Keeps a wrongly sized list usable after the report: with nine sectors, seven prizes gain two
    // empty ones and twelve lose the last three. Code that indexes by sector can then rely on the
    // length.
    wheel.resize(Fortune::sectors);
    return wheel;
}

}  // namespace

void UIFortune::ReadSceneData(SceneData& data) {
    // Starts from defaults so that a second read does not append to the prices of the first.
    sceneData = {};
    sceneData.timeAdRefresh = data.Int("timeAdRefresh");
    if (sceneData.timeAdRefresh < 1) {
        // A missing key falls back to 30 minutes without a report; a value below 1 that was
        // written down is reported as well.
        if (data.Has("timeAdRefresh"))
            data.Problem("timeAdRefresh", "must be a whole number of minutes from 1");
        sceneData.timeAdRefresh = 30;
    }
    const SceneData::Json& prices = data.Value("coinsForTurn");
    // The array and size tests come first, so the lambda runs over exactly three entries. It
    // compares as 64-bit before the values are narrowed to int32_t below, so 3000000000 is refused
    // instead of wrapping.
    const bool pricesValid = prices.is_array() && prices.size() == 3 && [&] {
        for (const auto& price : prices)
            if (!price.is_number_integer() || price.get<int64_t>() < 1 || price.get<int64_t>() > INT32_MAX)
                return false;
        return true;
    }();
    if (pricesValid)
        for (const auto& price : prices) sceneData.coinsForTurn.push_back(price.get<int32_t>());
    else if (!prices.is_null())
        data.Problem("coinsForTurn",
                     "must be three whole numbers from 1: the normal, rare and legendary price");
    // There must be a price for each wheel even after bad data, because the price is looked up
    // with at(), which throws past the end.
    if (!pricesValid) sceneData.coinsForTurn = {1, 1, 1};
    sceneData.rewards = ReadWheel(data, "rewards");
    sceneData.rewardsRare = ReadWheel(data, "rewardsRare");
    sceneData.rewardsLegendary = ReadWheel(data, "rewardsLegendary");
    sceneData.colorNormal = data.ColorValue("colorNormal");
    sceneData.openedByQuest = data.Quest("openedByQuest");
}

// Finds the widgets by the names CreateWidgets gave them, so a rename there has to be made here
// too. The slot owns nothing and is cheap enough to build anew at each refresh.
UIFortuneSlot::UIFortuneSlot(Widget& slot)
    : image(As<Image>(slot.FindChild("image"))),
      imageRarity(As<Image>(slot.FindChild("imageRarity"))),
      textName(As<Text>(slot.FindChild("textName"))),
      textAmount(As<Text>(slot.FindChild("textAmount"))) {}

UIFortune::UIFortune(Widget& parent)
    : timeAdRefresh(sceneData.timeAdRefresh),
      coinsForTurn(sceneData.coinsForTurn),
      rewards(sceneData.rewards),
      rewardsRare(sceneData.rewardsRare),
      rewardsLegendary(sceneData.rewardsLegendary),
      colorNormal(sceneData.colorNormal),
      openedByQuest(sceneData.openedByQuest),
      parent(parent) {
    // The first instance becomes the singleton. The destructor clears the pointer only for that
    // instance, so destroying a second one does not unregister the first.
    if (!singleton) singleton = this;
}

UIFortune::~UIFortune() {
    if (singleton != this) return;
    singleton = nullptr;
}

// The widgets must exist before the listeners are attached, so CreateWidgets comes first.
void UIFortune::Awake() {
    CreateWidgets();
    buttonOpen->onClick.AddSceneListener([this] {
        UIAudio::Click();
        panel->SetActive(true);
    });
    buttonClose->onClick.AddSceneListener([this] {
        UIAudio::Click();
        // Closing hides the panel but does not stop a running spin: the routine carries on and the
        // prize is still granted.
        panel->SetActive(false);
    });
    buttonTurn->onClick.AddSceneListener([this] {
        UIAudio::Click();
        const int32_t price = coinsForTurn.at(static_cast<size_t>(type));
        // Checked again at the press: two presses may come in one frame.
        if (!canWeTurn || Global::GetCoinsAmount() < price) return;
        Global::DecreaseCoins(price);
        // Fixes the wheel that was paid for before the spin starts, since the prize list is later
        // chosen by spinType and not by the selection.
        spinType = type;
        StartSpin();
    });
    buttonTurnAd->onClick.AddSceneListener([this] {
        UIAudio::Click();
        // The wait starts at the press, whether or not the video is then watched to the end.
        const auto refresh = std::chrono::minutes(timeAdRefresh);
        // Despite its name, the stored value is the moment the wait ends, not when the video was
        // shown. AdTimerRunning reads it that way, so both must change together.
        Global::timeLastShowAdsForFortune = FormatDateTime(Clock::UtcNow() + refresh);
        // The delay is in seconds: a refresh of 30 minutes gives 1800.
        if (Global::showPushMessage)
            PlayerHooks::PushMessage(Texts::Get("fortune.freeSpinDue"),
                                     static_cast<float>(timeAdRefresh) * 60.0f);
        // No spin starts here. The free spin begins in TurnForAds, and AdsType::fortune tells the
        // video code which reward was asked for.
        if (GameADS::singleton) GameADS::singleton->ShowRewardedVideo(static_cast<int>(AdsType::fortune));
    });
    buttonCloseWhatBuying->onClick.AddSceneListener([this] {
        UIAudio::Click();
        panelWhatBuying->SetActive(false);
    });
}

Button& UIFortune::AddWheelButton(Panel& box, const char* name, float x, FortuneType wheel) {
    Button& button = field(AddButton(box, name, "", x, 64, 144, 52, 22));
    FixedText::Bind(*button.label(), WheelKey(wheel));
    button.label()->color = ScreenStyle::darkText;
    button.onClick.AddSceneListener([this, wheel] {
        UIAudio::Click();
        // A press during a spin still clicks but leaves the selection alone, in case it arrives
        // before RefreshButtons has disabled the button.
        if (canWeTurn) type = wheel;
    });
    return button;
}

void UIFortune::CreateWidgets() {
    buttonOpen = &field(AddButton(parent, "buttonOpen", "", 456, 72, 76, 76));
    buttonOpen->sprite = &openPicture;
    buttonOpen->SetActive(false);

    panel = &field(ScreenStyle::AddDialog(parent, "panel", boxHeight));
    Panel& box = ScreenStyle::DialogBox(*panel);
    FixedText::Bind(AddText(box, "textTitle", 0, 8, boxWidth, 48, 32, TextAlignment::Center), "fortune.title")
        .color = ScreenStyle::darkText;
    buttonNormal = &AddWheelButton(box, "buttonNormal", 16, FortuneType::normal);
    buttonRare = &AddWheelButton(box, "buttonRare", 168, FortuneType::rare);
    buttonLegendary = &AddWheelButton(box, "buttonLegendary", 320, FortuneType::legendary);
    textRarity = &field(AddText(box, "textRarity", 0, 122, boxWidth, 36, 26, TextAlignment::Center));

    const float wheelLeft = (boxWidth - wheelSide) / 2;
    // The wheel picture and the prize panel share one rectangle but are siblings. Rotating the
    // picture therefore does not tilt the prizes, whose pictures and texts stay upright as
    // PlaceWheel moves them around.
    whill = &field(AddImage(box, "whill", wheelLeft, wheelTop, wheelSide, wheelSide));
    whill->sprite = &wheelPicture;
    content = &field(AddPanel(box, "content", wheelLeft, wheelTop, wheelSide, wheelSide));
    // The slots must be the first children of content and in sector order, because they are later
    // fetched with child(k). Their position of 0, 0 is provisional until PlaceWheel runs.
    for (int k = 0; k < Fortune::sectors; ++k) {
        Panel& slot = AddPanel(*content, std::to_string(k), 0, 0, slotSide, slotSide);
        Image& rarity = AddImage(slot, "imageRarity", 18, 0, 56, 56);
        rarity.color = colorNormal;
        AddImage(slot, "image", 24, 6, 44, 44);
        AddText(slot, "textAmount", 0, 54, slotSide, 20, 18, TextAlignment::Center).color =
            ScreenStyle::darkText;
        AddText(slot, "textName", 0, 74, slotSide, 18, 13, TextAlignment::Center).color =
            ScreenStyle::darkText;
    }
    // Centred over the wheel: 240 - 22 puts the left edge at 218. It starts 26 above the wheel and
    // is 44 high, so it overlaps the rim by 18 and marks the top sector.
    AddImage(box, "imagePointer", boxWidth / 2 - 22, wheelTop - 26, 44, 44).sprite = &pointerPicture;

    buttonTurn = &field(AddButton(box, "buttonTurn", "", 40, 610, 190, 64, 28));
    buttonTurn->color = ScreenStyle::goldColor;
    buttonTurn->label()->color = ScreenStyle::darkText;
    AddImage(*buttonTurn, "imageCoins", 14, 14, 36, 36).sprite = &coinsPicture;
    buttonTurnAd = &field(AddButton(box, "buttonTurnAd", "", 250, 610, 190, 64, 24));
    buttonTurnAd->color = ScreenStyle::videoOfferColor;
    buttonTurnAd->label()->color = ScreenStyle::darkText;
    panelTurn = &field(AddPanel(box, "panelTurn", 40, 690, 400, 44));
    FixedText::Bind(AddText(*panelTurn, "textTurn", 0, 0, 400, 44, 24, TextAlignment::Center),
                    "fortune.spinning")
        .color = ScreenStyle::mutedText;
    panelTurn->SetActive(false);
    buttonClose = &field(ScreenStyle::AddDialogButton(box, "buttonClose", "", 770));
    FixedText::Bind(*buttonClose->label(), "fortune.close");

    panelWhatBuying = &field(AddPanel(box, "panelWhatBuying", 40, 250, 400, 300, ScreenStyle::sectionColor));
    panelWhatBuying->raycastTarget = true;
    textWinning =
        &field(AddText(*panelWhatBuying, "textWinning", 10, 14, 380, 44, 28, TextAlignment::Center));
    textWinning->color = ScreenStyle::darkText;
    imageLogo = &field(AddImage(*panelWhatBuying, "imageLogo", 140, 64, 120, 120));
    textAmount = &field(AddText(*panelWhatBuying, "textAmount", 10, 190, 380, 32, 24, TextAlignment::Center));
    textAmount->color = ScreenStyle::darkText;
    buttonCloseWhatBuying =
        &field(AddButton(*panelWhatBuying, "buttonCloseWhatBuying", "", 100, 232, 200, 52, 24));
    FixedText::Bind(*buttonCloseWhatBuying->label(), "fortune.close");
    buttonCloseWhatBuying->color = ScreenStyle::tabColor;
    buttonCloseWhatBuying->label()->color = ScreenStyle::darkText;
    panelWhatBuying->SetActive(false);
}

const std::vector<Reward>& UIFortune::Rewards(FortuneType wheel) const {
    switch (wheel) {
        case FortuneType::rare:
            return rewardsRare;
        case FortuneType::legendary:
            return rewardsLegendary;
        case FortuneType::normal:
            break;
    }
    return rewards;
}

void UIFortune::Update(float dt) {
    // Without a quest the button is available from the start. A quest that is not in the global
    // list gives a negative index and counts as not completed, so the button stays hidden.
    const bool introduced = !openedByQuest || [this] {
        const int index = Global::FindQuestIndexInGlobalList(openedByQuest->name);
        return index >= 0 && Global::quests[index].completed;
    }();
    // Over the map only: a menu screen or a dialog lies where it stands.
    buttonOpen->SetActive(introduced && !(UIMenu::singleton && UIMenu::singleton->lastMenuShown));
    // Advances before the early return because a spin goes on while the panel is closed. If it
    // stood still there, the drawn angle would fall behind the steps.
    stepElapsed += dt;
    if (!panel->activeSelf()) return;
    ScreenStyle::UseFontSet(*panel, ContentLanguage::CurrentFontSet());
    RefreshButtons();
    RefreshSlots();
    PlaceWheel();
}

void UIFortune::RefreshButtons() {
    const int32_t price = coinsForTurn.at(static_cast<size_t>(type));
    // Looked at again each frame, so the button follows coins earned or spent elsewhere while the
    // panel is open.
    buttonTurn->interactable = canWeTurn && Global::GetCoinsAmount() >= price;
    buttonTurn->label()->text = std::to_string(price);
    std::string remaining;
    if (AdTimerRunning(remaining)) {
        buttonTurnAd->label()->text = remaining;
        buttonTurnAd->interactable = false;
    } else {
        buttonTurnAd->label()->text = Texts::Get("fortune.watchAd");
        // The free spin belongs to the normal wheel, so the offer is disabled while another wheel
        // is selected, even with a video ready.
        buttonTurnAd->interactable = VideoReady() && canWeTurn && type == FortuneType::normal;
    }
    // Locked while a spin runs: the prize is the one of the wheel paid for.
    for (auto [button, wheel] :
         {std::pair{buttonNormal, FortuneType::normal}, std::pair{buttonRare, FortuneType::rare},
          std::pair{buttonLegendary, FortuneType::legendary}}) {
        button->interactable = canWeTurn;
        button->color = wheel == type ? ScreenStyle::selectedColor : ScreenStyle::unselectedColor;
    }
    textRarity->text = Texts::Get(WheelKey(type));
    textRarity->color = RarityColor(static_cast<int>(type));
}

bool UIFortune::AdTimerRunning(std::string& remaining) const {
    const auto until = ParseDateTime(Global::timeLastShowAdsForFortune);
    // Text that does not parse as a date, such as when no video has been asked for yet, counts as
    // no wait.
    if (!until) return false;
    // Rounded up: the label never reads 0:0 while the button still waits.
    const auto left = std::chrono::ceil<std::chrono::seconds>(*until - Clock::UtcNow()).count();
    if (left <= 0) return false;
    // Whole minutes, then the rest: 90 seconds left gives "1:30". The output is written only when
    // the function returns true.
    remaining = std::to_string(left / 60) + ":" + std::to_string(left % 60);
    return true;
}

void UIFortune::RefreshSlots() {
    // During a spin the prizes shown are those of the wheel being spun. This matters for a video
    // spin, which is on the normal wheel whatever is selected.
    const std::vector<Reward>& wheel = Rewards(canWeTurn ? type : spinType);
    for (int k = 0; k < Fortune::sectors && k < static_cast<int>(wheel.size()); ++k) {
        const Reward& reward = wheel[k];
        UIFortuneSlot slot(*content->child(k));
        // Inhabitants are tested first, so a prize that has both workers and an item is drawn as
        // inhabitants.
        if (reward.workers >= 1) {
            slot.image->sprite = reward.image;
            slot.textName->text = Texts::Get("fortune.workers");
            slot.textAmount->text = std::to_string(reward.workers);
            slot.imageRarity->color = colorNormal;
        } else if (const ScriptableItem* item = reward.item.item) {
            slot.textName->text = ContentTexts::Name(*item);
            // A hero prize is parts of that hero, hence the part picture and the rarity colour
            // behind it. Other items use their own picture and the neutral colour.
            if (const auto* hero = dynamic_cast<const ScriptablePeople*>(item)) {
                slot.image->sprite = hero->imagePart;
                slot.imageRarity->color = RarityColor(static_cast<int>(hero->rarity));
                slot.textAmount->text = std::to_string(reward.item.amount);
            } else {
                slot.image->sprite = item->image;
                slot.imageRarity->color = colorNormal;
                slot.textAmount->text = UIUtils::LongToString(reward.item.amount);
            }
        }
    }
}

// Interpolates linearly between the two ends of the current step. Going from 100 to 120 degrees
// with 0.1 of 0.2 seconds elapsed gives 110. The fraction is capped at 1, so the wheel rests at
// stepTo after the wait, and a duration of zero means the step is already finished.
float UIFortune::TurnedDegrees() const {
    const float t = stepDuration > 0 ? std::fmin(1.0f, stepElapsed / stepDuration) : 1.0f;
    return stepFrom + (stepTo - stepFrom) * t;
}

void UIFortune::PlaceWheel() {
    const float turned = TurnedDegrees();
    whill->rotation = -turned;
    const float centre = wheelSide / 2;
    for (int k = 0; k < Fortune::sectors; ++k) {
        // Sector k sits k * 40 degrees clockwise from the top, less the angle turned. At rest,
        // sector 0 has angle 0 and lands at x = 210 - 46 = 164 and y = 210 - 138 - 46 = 26, under
        // the pointer. After 40 degrees, sector 1 is there.
        const float radians = (static_cast<float>(k) * degreesPerSector - turned) * 3.14159265f / 180;
        // Sine gives x and minus cosine gives y because angles start at the top and y grows
        // downwards. Half a slot is subtracted since Place takes the corner, not the centre.
        content->child(k)->Place(centre + slotRadius * std::sin(radians) - slotSide / 2,
                                 centre - slotRadius * std::cos(radians) - slotSide / 2, slotSide, slotSide);
    }
}

void UIFortune::TurnForAds() {
    UIAudio::Click();
    // A video that ends while a spin is running starts no second one, as two routines would step
    // the same position and angles.
    if (!canWeTurn) return;
    spinType = FortuneType::normal;  // the ad spin is the normal wheel's
    StartSpin();
}

void UIFortune::StartSpin() {
    textWinning->text.clear();
    panelTurn->SetActive(true);
    // Locks at once rather than in the routine, so a second press in the same frame finds the
    // wheel busy. CloseTheWheel is the one that unlocks it.
    canWeTurn = false;
    StartRoutine(TurnTheWheel());
}

// Performs the whole spin across frames. Its counters live in the object because the drawing code
// and the next spin read them.
Routine UIFortune::TurnTheWheel() {
    co_await WaitForSeconds{0.5f};
    numberOfTurns = Random::Range(Fortune::minSteps, Fortune::maxSteps + 1);
    speed = startSpeed;
    auto step = [this](float wait) {
        // The position counts whole steps and wraps, independently of the drawn angle, so frame
        // rate and rounding cannot change the prize.
        position_ = (position_ + 1) % Fortune::positions;
        // Must be read before the other step values change. It captures the angle on screen now,
        // so a step that starts a little early continues from there instead of jumping.
        stepFrom = TurnedDegrees();
        stepTo += Fortune::degreesPerStep;
        stepElapsed = 0;
        stepDuration = wait;
    };
    for (int i = 0; i < numberOfTurns; ++i) {
        // The previous wait goes into the calculation of the next one, starting from startSpeed.
        // Despite the name, speed is a wait in seconds: a larger value turns the wheel more
        // slowly.
        speed = Fortune::StepWait(i, numberOfTurns, speed);
        step(speed);
        co_await WaitForSeconds{speed};
    }
    // Even positions are sector centres. Position 7 moves to 8, which is sector 4, and 17 wraps to
    // 0, which is sector 0. The zero wait makes the picture jump there without a glide.
    if (position_ % 2 == 1) step(0);  // between two sectors: onto the next one at once
    const int sector = position_ / 2;
    // The winning sector as an angle: sector 4 gives 160. The grant below uses the sector number
    // itself.
    whatWeWin = sector * static_cast<int>(degreesPerSector);
    co_await WaitForSeconds{1};
    AddReward(sector);
}

void UIFortune::AddReward(int index) {
    const std::vector<Reward>& wheel = Rewards(spinType);
    if (index >= 0 && index < static_cast<int>(wheel.size())) {
        const Global::FortuneGrant grant = Global::AddFortuneReward(wheel[index]);
        // One grant may report several prizes. They share a single result panel, so a later one
        // replaces the one before it.
        for (const Global::FortunePrize& prize : grant.shown)
            OpenPanelWhatBuying(prize.name, prize.amount, prize.logo);
        // Raises the heroes marker and leaves it alone otherwise, so a marker set for another
        // reason is not lost here.
        if (grant.heroReadyToUpgrade) InterfaceFlags::showRedInfoHeroes = true;
    }
    // Outside the range check on purpose: an index that grants nothing must still unlock the
    // wheel.
    StartRoutine(CloseTheWheel());
}

void UIFortune::OpenPanelWhatBuying(const std::string& itemName, int32_t amount, const Sprite* logo) {
    panelTurn->SetActive(false);
    textWinning->text = itemName;
    textAmount->text = Texts::Format("fortune.amount", {{"amount", std::to_string(amount)}});
    imageLogo->sprite = logo;
    panelWhatBuying->SetActive(true);
}

// Leaves the result on view before a new spin is allowed. The result panel stays until the player
// closes it, while the spinning notice is hidden again here for the case that no prize opened the
// panel.
Routine UIFortune::CloseTheWheel() {
    co_await WaitForSeconds{2.5f};
    panelTurn->SetActive(false);
    canWeTurn = true;
}
