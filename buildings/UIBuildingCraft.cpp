/*
 * Builds and runs the crafting section of the manage panel: three recipe tabs, the recipe rows and
 * the message dialog. The constructor makes the widgets once; afterwards Refresh rewrites the rows
 * from the building's recipe list and its record, so a tab change or a tap only alters state and
 * shows at the next Refresh. A tap looks up the record in Global::buildings again and flips one
 * entry of its craft flags, which share their index with the building's recipe list. Refusals to
 * start and the production tick's messages share one dialog, reached through the
 * tickMessagesTarget pointer.
 */
#include "buildings/UIBuildingCraft.h"

#include "buildings/ProductionTick.h"
#include "economy/Ledger.h"
#include "heroes/Heroes.h"
#include "platform/base/Log.h"
#include "state/ContentTexts.h"
#include "state/Formatting.h"
#include "state/Global.h"
#include "state/RecipeAvailability.h"
#include "state/ResearchRequirements.h"
#include "state/Texts.h"
#include "state/Workforce.h"
#include "ui/ContentLanguage.h"
#include "ui/FixedText.h"
#include "ui/ScreenStyle.h"
#include "ui/TabLook.h"
#include "ui/UIAudio.h"
#include "ui/WidgetFactory.h"
#include "ui/WidgetHelpers.h"

using namespace WidgetFactory;

namespace {

// The manage panel's sections are this wide.
constexpr float sectionWidth = 520;
// The tabs are 48 high, so they end at 94 and leave 8 above the list at listY.
constexpr float tabsY = 46;
constexpr float listY = 102;
// Leaves 12 on either side, matching the x of 12 at which the list is placed.
constexpr float slotWidth = sectionWidth - 24;
constexpr float slotHeight = 112;
// Used both by the list's layout and by the height sum in Refresh, so the two stay in step.
constexpr float slotSpacing = 4;
// Height the list area takes when the tab has no recipes, to make room for the notice.
constexpr float noRecipesHeight = 40;
constexpr Color tintMissing{0.90f, 0.12f, 0.10f, 1};
// Passed by address to the row entries, so it has to outlive them; hence file scope.
const Sprite workersIcon{"ui/workers.png"};

// RefreshSlot finds the children by these names, so a rename must be made in both places. The
// "image" and "button" it also looks up come from CreateListRow.
std::unique_ptr<Panel> CreateRecipeSlotTemplate() {
    std::unique_ptr<Panel> slot = ScreenStyle::CreateListRow("slotRecipe", slotWidth, slotHeight, 8, 8, 56);
    AddText(*slot, "textName", 72, 4, 264, 30, 22);
    FixedText::Bind(AddText(*slot, "captionAmount", 72, 34, 70, 26, 18, TextAlignment::Left), "craft.inStock");
    AddText(*slot, "textAmount", 144, 34, 120, 26, 18);
    Image& state = AddImage(*slot, "imageState", 462, 10, 24, 24);
    state.color = UIBuildingCraft::colorDisabled;
    Panel& time = AddPanel(*slot, "panelTime", 336, 6, 120, 28);
    AddText(time, "textTime", 0, 0, 120, 28, 20, TextAlignment::Right);
    Panel& lock = AddPanel(*slot, "panelLock", 272, 36, 216, 26, {0.45f, 0.36f, 0.27f, 0.85f});
    FixedText::Bind(AddText(lock, "textLock", 0, 0, 216, 26, 16, TextAlignment::Center), "craft.researchNeeded");
    As<Text>(lock.FindChild("textLock"))->color = ScreenStyle::lightText;
    // The whole row is the button; this says what a tap does.
    Panel& action = AddPanel(*slot, "panelAction", 392, 70, 96, 36, ScreenStyle::tabColor);
    AddText(action, "textAction", 0, 0, 96, 36, 20, TextAlignment::Center);
    // At a width of 86 with gaps of 6, three entries take 270 of the 312: the workers and two
    // ingredients. A fourth would need 362 and reach under the action label, which starts at 392.
    Panel& ingredients = AddPanel(*slot, "contentIngredients", 72, 66, 312, 40);
    ingredients.layout = PanelLayout::Horizontal;
    ingredients.spacing = 6;
    return slot;
}

// The workers (first entry) or one ingredient of a recipe row.
std::unique_ptr<Panel> CreateIngredientEntryTemplate() {
    auto entry = std::make_unique<Panel>("entry");
    entry->Place(0, 0, 86, 40);
    entry->backgroundColor = ScreenStyle::entryColor;
    AddImage(*entry, "image", 2, 2, 36, 36);
    AddText(*entry, "textAmount", 40, 0, 44, 40, 20, TextAlignment::Center);
    return entry;
}

// The result is dereferenced unchecked, so the name must belong to a text in the slot's template.
// SlotImage has the same rule for images.
Text& SlotText(Widget& slot, const char* name) {
    return *As<Text>(slot.FindChild(name));
}

Image& SlotImage(Widget& slot, const char* name) {
    return *As<Image>(slot.FindChild(name));
}

// A null image is passed on as it is, for an ingredient entry without an item.
void FillEntry(Widget& entry, const Sprite* image, Color tint, const std::string& amount) {
    Image& picture = SlotImage(entry, "image");
    picture.sprite = image;
    picture.color = tint;
    SlotText(entry, "textAmount").text = amount;
}

// Finds the record by the building's name; null when the global list has no such building. The
// pointer goes into the list itself, so use it at once and don't keep it across changes to the
// list.
Buildings* RecordOf(const ScriptableBuilding& building) {
    const int index = Global::FindBuildingIndexInGlobalList(building.name);
    return index == -1 ? nullptr : &Global::buildings[static_cast<size_t>(index)];
}

}  // namespace

// The widgets must exist before the listeners are attached and before ShowTab colours the tabs.
// The listeners capture this object, so they must not fire after it is gone.
UIBuildingCraft::UIBuildingCraft(Panel& manageList, Widget& buildScreen, const ScreenFields& field)
    : field(field) {
    CreateSection(manageList);
    CreateErrorPanel(buildScreen);
    buttonCraftProcessing->onClick.AddSceneListener([this] { ShowTab(RecipeType::processing); });
    buttonCraftInstruments->onClick.AddSceneListener([this] { ShowTab(RecipeType::instruments); });
    buttonCraftWeapons->onClick.AddSceneListener([this] { ShowTab(RecipeType::weapons); });
    buttonErrorClose->onClick.AddSceneListener([this] {
        UIAudio::Click();
        panelError->SetActive(false);
    });
    ShowTab(recipeType);
    // The building screen of the scene now open takes the production tick's messages.
    tickMessagesTarget = this;
}

// Clears the target only if it is still this object. When the next screen is built before this one
// is destroyed, the target already points to the new one and must stay.
UIBuildingCraft::~UIBuildingCraft() {
    if (tickMessagesTarget != this) return;
    tickMessagesTarget = nullptr;
}

// The section and its list start with placeholder heights; Refresh sets the real ones once the
// number of rows is known.
void UIBuildingCraft::CreateSection(Panel& manageList) {
    panelCraft =
        &field(AddPanel(manageList, "panelCraft", 0, 0, sectionWidth, listY, ScreenStyle::sectionColor));
    Panel& section = *panelCraft;
    FixedText::Bind(AddText(section, "caption", 12, 4, 300, 34, 24, TextAlignment::Left), "craft.title");
    FixedText::Bind(AddText(section, "captionFree", 300, 4, 150, 34, 22, TextAlignment::Right), "craft.free");
    textWorkersFreeValueCraft =
        &field(AddText(section, "textWorkersFreeValueCraft", 450, 4, 60, 34, 24, TextAlignment::Center, "0"));
    buttonCraftProcessing = &field(AddButton(section, "buttonCraftProcessing", "", 12, tabsY, 160, 48, 22));
    FixedText::Bind(*buttonCraftProcessing->label(), "craft.goods");
    buttonCraftInstruments = &field(AddButton(section, "buttonCraftInstruments", "", 180, tabsY, 160, 48, 22));
    FixedText::Bind(*buttonCraftInstruments->label(), "craft.tools");
    buttonCraftWeapons = &field(AddButton(section, "buttonCraftWeapons", "", 348, tabsY, 160, 48, 22));
    FixedText::Bind(*buttonCraftWeapons->label(), "craft.weapons");
    textNoRecipes = &field(AddText(section, "textNoRecipes", 12, listY, slotWidth, noRecipesHeight, 20,
                                   TextAlignment::Center));
    FixedText::Bind(*textNoRecipes, "craft.noRecipes");
    textNoRecipes->color = ScreenStyle::mutedText;
    craftContent = &field(AddPanel(section, "craftContent", 12, listY, slotWidth, 0));
    craftContent->layout = PanelLayout::Vertical;
    craftContent->spacing = slotSpacing;
    recipeSlotTemplate = CreateRecipeSlotTemplate();
    ingredientEntryTemplate = CreateIngredientEntryTemplate();
}

// The dialog hangs on the build screen, not on the section, so hiding the section for a building
// without recipes doesn't hide a message.
void UIBuildingCraft::CreateErrorPanel(Widget& buildScreen) {
    panelError = &field(ScreenStyle::AddDialog(buildScreen, "panelError", 220));
    Panel& box = ScreenStyle::DialogBox(*panelError);
    textError = &field(ScreenStyle::AddParagraph(box, "textError", "", 30, 90));
    textError->fontSize = 26;
    buttonErrorClose = &field(ScreenStyle::AddDialogButton(box, "buttonErrorClose", "", 134));
    FixedText::Bind(*buttonErrorClose->label(), "dialog.ok");
}

// Keeps the list's order and skips null entries. A position in the result is not the recipe's
// index in the building, which is why RefreshSlot looks that index up separately.
std::vector<const ScriptableRecipe*> UIBuildingCraft::RecipesByType(
    const std::vector<const ScriptableRecipe*>& list, int type) {
    std::vector<const ScriptableRecipe*> byType;
    for (const ScriptableRecipe* recipe : list)
        if (recipe && static_cast<int>(recipe->recipeType) == type) byType.push_back(recipe);
    return byType;
}

// Only stores the type and recolours the tabs; the rows follow at the next Refresh.
void UIBuildingCraft::ShowTab(RecipeType type) {
    recipeType = type;
    const std::pair<Button*, RecipeType> tabs[] = {{buttonCraftProcessing, RecipeType::processing},
                                                   {buttonCraftInstruments, RecipeType::instruments},
                                                   {buttonCraftWeapons, RecipeType::weapons}};
    for (const auto& [button, tab] : tabs)
        TabLook::Show(*button, tab == type ? TabLook::TabState::selected : TabLook::TabState::open);
}

// A building without recipes hides the whole section. One with recipes, but none of the chosen
// type, keeps the tabs and shows the notice instead of rows.
void UIBuildingCraft::Refresh(const ScriptableBuilding& building, const Buildings& record) {
    if (building.craft.empty()) {
        panelCraft->SetActive(false);
        return;
    }
    panelCraft->SetActive(true);
    textWorkersFreeValueCraft->text = std::to_string(Global::WorkersFree());

    const std::vector<const ScriptableRecipe*> list =
        RecipesByType(building.craft, static_cast<int>(recipeType));
    const int count = static_cast<int>(list.size());
    // The loop below takes a child for each recipe, so the row count has to be balanced first.
    UIUtils::BalanceTemplates(*recipeSlotTemplate, count, *craftContent);
    textNoRecipes->SetActive(count == 0);
    // No gap follows the last row: three recipes give 3 * (112 + 4) - 4 = 344. The section is then
    // 102 + 344 + 12 = 458 high.
    const float listHeight =
        count == 0 ? noRecipesHeight : static_cast<float>(count) * (slotHeight + slotSpacing) - slotSpacing;
    craftContent->Place(12, listY, slotWidth, listHeight);
    panelCraft->Place(0, 0, sectionWidth, listY + listHeight + 12);
    for (int f = 0; f < count; ++f)
        RefreshSlot(*craftContent->child(static_cast<size_t>(f)), building, record,
                    *list[static_cast<size_t>(f)]);
}

void UIBuildingCraft::RefreshSlot(Widget& slot, const ScriptableBuilding& building, const Buildings& record,
                                  const ScriptableRecipe& recipe) {
    const ScriptableItem* result = recipe.resultItem;
    SlotImage(slot, "image").sprite = result ? result->image : nullptr;
    if (result) ContentLanguage::Apply(SlotText(slot, "textName"), ContentTexts::Name(*result));
    SlotText(slot, "textAmount").text = std::to_string(Global::GetItemAmount(result));

    Widget& ingredients = *slot.FindChild("contentIngredients");
    // One entry more than there are ingredients: the workers take child 0, so ingredient j goes to
    // child j + 1. Only ingredients turn red when short; the workers entry keeps its colour.
    UIUtils::BalanceTemplates(*ingredientEntryTemplate, static_cast<int>(recipe.ingredients.size()) + 1,
                              ingredients);
    FillEntry(*ingredients.child(0), &workersIcon, ScreenStyle::untinted, std::to_string(recipe.workers));
    for (size_t j = 0; j < recipe.ingredients.size(); ++j) {
        const ScriptableItemAndAmount& ingredient = recipe.ingredients[j];
        FillEntry(*ingredients.child(j + 1), ingredient.item ? ingredient.item->image : nullptr,
                  Global::EnoughResource(ingredient) ? ScreenStyle::untinted : tintMissing,
                  std::to_string(ingredient.amount));
    }

    slot.FindChild("panelLock")->SetActive(!Global::CheckRequiredResearcheslist(recipe.researches));

    // The index is -1 when the building doesn't list the recipe, and the record may hold fewer
    // flags than the building has recipes. Both cases count as not running.
    const int index = Global::FindIndexRecipeIndexInBuilding(building, recipe);
    const bool running = index != -1 && static_cast<size_t>(index) < record.craft.size() &&
                         record.craft[static_cast<size_t>(index)];
    Widget& time = *slot.FindChild("panelTime");
    time.SetActive(running);
    // The countdown is read only while running, when the index has already been checked against
    // the craft flags; lastTimeCraft must be as long as craft.
    SlotText(time, "textTime").text =
        running ? Utils::PrettySeconds(record.lastTimeCraft[static_cast<size_t>(index)]) : "";
    SlotImage(slot, "imageState").color = running ? colorEnabled : colorDisabled;
    FixedText::Bind(SlotText(*slot.FindChild("panelAction"), "textAction"), running ? "craft.stop" : "craft.start");

    // Rows are reused for other recipes, so the listener is set on every refresh. It holds
    // references to the building and recipe, which must outlive it, but not to the record, which
    // is looked up at the tap.
    Extensions::SetListener(As<Button>(slot.FindChild("button"))->onClick,
                            [this, &building, &recipe, index] { OnClickRecipe(building, recipe, index); });
}

// Returns the first reason that applies, in the order workers, ingredients, storage, or an empty
// text when the recipe may start. Storage is tested for resultAmountMin only, not for a larger
// yield.
std::string UIBuildingCraft::StartRefusal(const ScriptableRecipe& recipe, int freeWorkers) {
    if (freeWorkers < recipe.workers) return Texts::Get("craft.notEnoughWorkers");
    if (!Global::EnoughResources(recipe.ingredients)) return Texts::Get("craft.notEnoughIngredients");
    if (!Global::FitsInStorage(recipe.resultItem, recipe.resultAmountMin))
        return Global::StorageFullText(recipe.resultItem);
    return "";
}

void UIBuildingCraft::OnClickRecipe(const ScriptableBuilding& building, const ScriptableRecipe& recipe,
                                    int index) {
    UIAudio::Click();
    Buildings* record = RecordOf(building);
    // An unknown building or an index outside the record's flags ends the tap with nothing but the
    // click sound.
    if (!record || index < 0 || static_cast<size_t>(index) >= record->craft.size()) return;
    // Edits go to a copy that replaces the record only once complete, so a refused start leaves
    // the record untouched.
    Buildings changed = *record;
    const size_t i = static_cast<size_t>(index);
    if (changed.craft[i]) {
        // Stops at once: nothing is refunded, the countdown keeps what is left.
        changed.craft[i] = false;
        *record = changed;
        return;
    }
    // Counted now, not at the frame's refresh, so two taps in one frame cannot share the workers.
    const std::string refusal = StartRefusal(recipe, Global::WorkersFree());
    if (!refusal.empty()) {
        ShowError(refusal);
        return;
    }
    changed.craft[i] = true;
    // The bonus is a fraction of the recipe time: 600 with a bonus of 0.25 gives 450. The full
    // time is set anew, so restarting a stopped recipe overwrites what was left of its countdown.
    // Ingredients are checked before the start but not deducted here.
    changed.lastTimeCraft[i] =
        recipe.time - recipe.time * Global::BonusForManager(changed, HeroBonusType::craftingSpeed);
    *record = changed;
}

// With no building screen alive the message goes to the log instead.
void UIBuildingCraft::ShowTickMessage(const std::string& message) {
    if (tickMessagesTarget)
        tickMessagesTarget->ShowError(message);
    else
        Log::Info(message);
}

// A new message replaces the one still shown. The font set is taken with each message, so it
// matches the language current at that moment.
void UIBuildingCraft::ShowError(const std::string& message) {
    textError->text = message;
    textError->font.set = ContentLanguage::CurrentFontSet();
    panelError->SetActive(true);
}
