/*
 * Shows the heroes as a grid of cards and one chosen hero in an info panel, and plays the upgrade.
 * Awake builds the widgets; Update then copies the state of Global::heroes into them, so a change
 * shows at the next refresh without being announced. Opening a card sets selectedPerson and fills
 * the place chooser, whose options match places index by index. Placing and upgrading go through
 * the rules in Heroes, which check again before changing an entry.
 */
#include "heroes/UIPeoples.h"

#include <cmath>
#include <numbers>

#include "heroes/Heroes.h"
#include "heroes/UIPeopleSlot.h"
#include "platform/engine/Scene.h"
#include "state/ContentTexts.h"
#include "state/Global.h"
#include "state/InterfaceFlags.h"
#include "state/Texts.h"
#include "ui/ContentLanguage.h"
#include "ui/FixedText.h"
#include "ui/UIAudio.h"
#include "ui/WidgetFactory.h"
#include "ui/WidgetHelpers.h"

using namespace WidgetFactory;

namespace {

// Shared by CreateWidgets and RotateRarityInfo, so the frame returns to where it was built once
// the spin ends.
constexpr float frameX = 150;
constexpr float frameY = 20;
constexpr float frameSide = 220;
constexpr float partsFromHeight = 48;

const char* RarityKey(RarityType rarity) {
    switch (rarity) {
        case RarityType::rare:
            return "heroes.rare";
        case RarityType::legendary:
            return "heroes.legendary";
        case RarityType::normal:
            break;
    }
    // Also the answer for a value outside the enum.
    return "heroes.normal";
}

// A hero not yet in the list reads like a fresh one.
People EntryOrFresh(const ScriptablePeople& hero) {
    // Returns a copy, so changing the result does not touch the list.
    int index = Global::FindHeroIndexInGlobalList(hero.name);
    return index == -1 ? People{hero.name, 0, 0, "", &hero} : Global::heroes[index];
}

// The wait after step i of the upgrade spin: it slows down towards the end.
float StepWait(int step, float current) {
    // Tested from the highest step down, so step 85 waits 0.055. Steps 0 to 40 keep the speed they
    // were given.
    if (step > 90) return 0.08f;
    if (step > 80) return 0.055f;
    if (step > 60) return 0.04f;
    if (step > 40) return 0.03f;
    return current;
}

}  // namespace

// Fills the static data that the constructor copies, so it has to run before the screen is made.
void UIPeoples::ReadSceneData(SceneData& data) {
    sceneData.showRarity = data.Bool("showRarity");
    sceneData.startSpeed = data.Float("startSpeed");
    sceneData.peoples = data.ItemsOfKind<ScriptablePeople>("peoples", "hero");
    // {"normal": colour, "rare": colour, "legendary": colour}
    SceneData colors(data.file(), data.Value("rarityColors"));
    // The order must follow the numbers of RarityType, because the colours are looked up by the
    // rarity cast to an index.
    const char* rarities[] = {"normal", "rare", "legendary"};
    for (size_t i = 0; i < 3; ++i) sceneData.rarityColors[i] = colors.ColorValue(rarities[i]);
    // The inner reader collects its own problems. They are passed on with their path, so one in
    // "rare" is reported as "rarityColors.rare".
    for (const ContentProblem& problem : colors.problems())
        data.Problem("rarityColors." + problem.field, problem.message);
}

UIPeoples::UIPeoples(UIMenu& menu)
    : showRarity(sceneData.showRarity),
      peoples(sceneData.peoples),
      rarityColors(sceneData.rarityColors),
      startSpeed(sceneData.startSpeed),
      menu(menu) {
    // The first screen keeps the singleton; the destructor clears it only if it is that one.
    if (!singleton) singleton = this;
}

UIPeoples::~UIPeoples() {
    if (singleton == this) singleton = nullptr;
}

void UIPeoples::Awake() {
    // The widgets come first, since the listeners below attach to them.
    CreateWidgets(*menu.panelPeople);
    buttonCloseInfoPanel->onClick.AddSceneListener([this] {
        UIAudio::Click();
        panelInfo->SetActive(false);
    });
    buttonUpgrade->onClick.AddSceneListener([this] {
        UIAudio::Click();
        // Cleared before the routine starts: RefreshInfoPanel then keeps the button off until
        // Upgrade sets it again, so spins do not overlap.
        canUpgrade = false;
        StartRoutine(Upgrade());
    });
}

void UIPeoples::CreateWidgets(Widget& parent) {
    panelList = &field(parent.AddChild<Panel>("panelList"));
    panelList->Stretch();
    textTitle = &FixedText::Bind(ScreenStyle::AddTitle(*panelList, ""), "heroes.title");
    textTitle->name = "textTitle";
    field(*textTitle);
    textTitle->alignment = TextAlignment::Center;
    textPartsFrom = &field(FixedText::Bind(
        AddText(*panelList, "textPartsFrom", 16, ScreenStyle::titleHeight + 8, 508, partsFromHeight, 18,
                TextAlignment::Center),
        "heroes.partsFrom"));
    textPartsFrom->color = ScreenStyle::mutedText;
    content = &field(panelList->AddChild<Panel>("content"));
    content->Stretch(8);
    // Must follow Stretch, which sets all the margins. The line above the grid ends at titleHeight
    // + 56, so this leaves a gap of 8.
    content->offsetMin.y = ScreenStyle::titleHeight + partsFromHeight + 16;
    content->layout = PanelLayout::Grid;
    content->cellSize = {162, 236};
    content->columns = 3;
    content->spacing = 10;
    content->padding = {4, 4, 4, 4};
    content->scrollable = true;
    // Kept outside the widget tree as the pattern for the cards; its 162 by 236 size matches the
    // grid's cells.
    peopleSlotTemplate = UIPeopleSlot::CreateTemplate();

    panelInfo = &field(parent.AddChild<Panel>("panelInfo"));
    panelInfo->Stretch(10);
    panelInfo->backgroundColor = ScreenStyle::screenColor;
    panelInfo->raycastTarget = true;
    panelInfo->SetActive(false);
    Panel& info = *panelInfo;
    rarityInfo = &field(AddImage(info, "rarityInfo", frameX, frameY, frameSide, frameSide));
    imageInfo = &field(AddImage(info, "imageInfo", frameX + 14, frameY + 14, frameSide - 28, frameSide - 28));
    buttonCloseInfoPanel = &field(AddButton(info, "buttonCloseInfoPanel", "X", 440, 10, 52, 52, 26));
    textName = &field(AddText(info, "textName", 20, 250, 480, 48, 32, TextAlignment::Center));
    FixedText::Bind(AddText(info, "captionParts", 20, 300, 200, 40, 24, TextAlignment::Left), "heroes.parts");
    textParts = &field(AddText(info, "textParts", 220, 300, 280, 40, 26, TextAlignment::Right));
    textBonuses = &field(AddText(info, "textBonuses", 20, 346, 480, 150, 22, TextAlignment::TopLeft));
    FixedText::Bind(AddText(info, "captionPlace", 20, 500, 180, 56, 24, TextAlignment::Left), "heroes.manages");
    dropdownPlace = &field(info.AddChild<Dropdown>("dropdownPlace"));
    dropdownPlace->Place(200, 500, 300, 56);
    dropdownPlace->color = ScreenStyle::chooserColor;
    dropdownPlace->label()->color = ScreenStyle::darkText;
    buttonUpgrade = &field(AddButton(info, "buttonUpgrade", "", 130, 580, 260, 80, 30));
    FixedText::Bind(*buttonUpgrade->label(), "heroes.upgrade");
}

void UIPeoples::Update(float) {
    if (InterfaceFlags::showHeroes) RefreshList();
    if (panelInfo->activeInHierarchy() && selectedPerson) RefreshInfoPanel();
}

void UIPeoples::RefreshList() {
    // Comes before the loop, which needs one card for each hero.
    UIUtils::BalanceTemplates(*peopleSlotTemplate, static_cast<int>(peoples.size()), *content);
    for (size_t i = 0; i < peoples.size(); ++i) {
        const ScriptablePeople& hero = *peoples[i];
        UIPeopleSlot slot(*content->child(i));
        if (showRarity) slot.rarityImage->color = rarityColors[static_cast<size_t>(hero.rarity)];
        slot.image->sprite = hero.image;
        const int index = Global::FindHeroIndexInGlobalList(hero.name);
        const People entry = EntryOrFresh(hero);
        const bool assembled = entry.level >= 1;
        slot.imageLevel->SetActive(assembled);
        slot.textLevel->text = std::to_string(entry.level);
        slot.textWanted->SetActive(!assembled);
        slot.image->color = assembled ? ScreenStyle::untinted : ScreenStyle::silhouette;
        ContentLanguage::Apply(*slot.textName, ContentTexts::Name(hero));
        slot.textRarity->text = Texts::Get(RarityKey(hero.rarity));
        slot.textRarity->font.set = ContentLanguage::CurrentFontSet();
        slot.textInfo->text = HeroPartsLine(entry);
        // A hero can be opened once assembled, or once its parts suffice for assembly.
        slot.button->interactable = index != -1 && (assembled || HeroCanUpgrade(entry));
        // The captured reference is to the hero itself, not to the loop's pointer, so it still
        // holds when the click comes.
        Extensions::SetListener(slot.button->onClick, [this, &hero] {
            UIAudio::Click();
            selectedPerson = &hero;
            // Filled on opening only, before the first refresh looks up the hero's place in it.
            FillDropDownList();
            panelInfo->SetActive(true);
        });
    }
}

void UIPeoples::RefreshInfoPanel() {
    const int index = Global::FindHeroIndexInGlobalList(selectedPerson->name);
    if (index == -1) return;
    const People& entry = Global::heroes[index];
    const bool assembled = entry.level >= 1;
    ContentLanguage::Apply(*textName, ContentTexts::Name(*selectedPerson));
    dropdownPlace->interactable = HeroCanBePlaced(entry);
    textBonuses->text = assembled ? Global::HeroBonuses(entry).value_or("") : "";
    // Set without notifying because this runs at every refresh; a notification would place the
    // hero again each time.
    dropdownPlace->SetValueWithoutNotify(FindDropDownValue(entry.placeId));
    Extensions::SetListener(dropdownPlace->onValueChanged, [this](int id) { dropdownPlaceChageValue(id); });
    imageInfo->sprite = selectedPerson->image;
    imageInfo->color = assembled ? ScreenStyle::untinted : ScreenStyle::silhouette;
    if (showRarity) rarityInfo->color = rarityColors[static_cast<size_t>(selectedPerson->rarity)];
    textParts->text = HeroPartsLine(entry);
    buttonUpgrade->interactable = canUpgrade && HeroCanUpgrade(entry);
}

// The options read in the player's language; the places they stand for stay the rule's names.
void UIPeoples::FillDropDownList() {
    // Each label must sit at the index of its place, since a choice comes back as an index only.
    // The loop starts at 1 because the free place has its own label.
    places = HeroPlaces();
    std::vector<std::string> labels{Texts::Get("heroes.noPlace")};
    for (size_t i = 1; i < places.size(); ++i) {
        const int index = Global::FindBuildingIndexInGlobalList(places[i]);
        const ScriptableBuilding* building = index < 0 ? nullptr : Global::buildings[index].item;
        // A place without a building record is shown by its plain name, which keeps the two lists
        // the same length.
        labels.push_back(building ? ContentTexts::Name(*building) : places[i]);
    }
    dropdownPlace->ClearOptions();
    dropdownPlace->AddOptions(labels);
}

int UIPeoples::FindDropDownValue(const std::string& name) const {
    for (size_t i = 0; i < places.size(); ++i)
        if (places[i] == name) return static_cast<int>(i);
    // An unknown or empty place, such as that of a fresh hero, shows as the free one.
    return 0;
}

// A refused placement needs no handling here: the next refresh sets the chooser back to the
// entry's place.
void UIPeoples::dropdownPlaceChageValue(int id) {
    if (selectedPerson && id >= 0 && id < static_cast<int>(places.size()))
        PlaceHero(selectedPerson->name, places[static_cast<size_t>(id)]);
}

Routine UIPeoples::Upgrade() {
    // The hero whose button was pressed, even if another one is opened meanwhile.
    const std::string hero = selectedPerson ? selectedPerson->name : std::string{};
    co_await WaitForSeconds{0.3f};
    // Set again for each spin, since the last one left it at 0.08.
    speed = startSpeed;
    // A hundred turns of 20 degrees make 2000: five full turns and 200 degrees. The waits after
    // steps 41 to 99 add up to 2.67 seconds; those before depend on startSpeed.
    for (int step = 0; step < 100; ++step) {
        RotateRarityInfo(20);
        speed = StepWait(step, speed);
        co_await WaitForSeconds{speed};
    }
    // Nothing is spent until the spin is over, so a routine that ends early costs no parts.
    UpgradeHero(hero);
    // Completes the last turn: from 200 degrees it adds 160, which wraps to 0 and restores the
    // full width.
    if (rarityInfoRotation_ != 0) RotateRarityInfo(360 - rarityInfoRotation_);
    canUpgrade = true;
}

void UIPeoples::RotateRarityInfo(float degrees) {
    // The remainder stays in [0, 360) as long as degrees is not negative.
    rarityInfoRotation_ = std::fmod(rarityInfoRotation_ + degrees, 360.0f);
    // Seen from the front, a card turning about its vertical axis narrows by the cosine.
    const float width = frameSide * std::abs(std::cos(rarityInfoRotation_ * std::numbers::pi_v<float> / 180));
    // Half of the lost width goes to each side, so the frame narrows about its middle. At 60
    // degrees it is 110 wide and starts at 205 instead of 150.
    rarityInfo->Place(frameX + (frameSide - width) / 2, frameY, width, frameSide);
}
