/*
 * Builds the research tree and its info panel, and drives the research countdown. ReadSceneData
 * must have filled sceneData before Awake, which lays out the rows, the tiles and the lines
 * between them, then the info panel. Update advances the researches on each call, then rewrites
 * the visible widgets from Global::researches, so the widgets hold no research state of their own.
 * A tile or a required research row leads to SelectResearch, which sets selectedResearch; the info
 * panel and its purchase buttons work on that selection.
 */
#include "research/UIResearch.h"

#include <algorithm>
#include <cmath>

#include "buildings/UIIngredientSlot.h"
#include "economy/Ledger.h"
#include "platform/engine/Scene.h"
#include "research/Research.h"
#include "state/ContentTexts.h"
#include "state/Formatting.h"
#include "state/InterfaceFlags.h"
#include "state/Texts.h"
#include "state/Workforce.h"
#include "ui/ContentLanguage.h"
#include "ui/FixedText.h"
#include "ui/ScreenStyle.h"
#include "ui/UIAudio.h"
#include "ui/UIMenu.h"
#include "ui/WidgetFactory.h"
#include "ui/WidgetHelpers.h"

using namespace WidgetFactory;

namespace {

const Sprite coinsIcon{"items/coins.png"};

constexpr float slotWidth = 150;
constexpr float tileTop = 4;
// The vertical positions build on one another: tile, then markers, then name. A change to nodeSize
// moves everything below the tile as well as the start of the lines.
constexpr float markersTop = tileTop + UIResearch::nodeSize + 6;
constexpr float nameTop = markersTop + 20;
constexpr float slotHeight = nameTop + 44;  // a line to a later row starts here
constexpr float markerSize = 16;
constexpr float lineWidth = 6;
constexpr Color lineColor{0.55f, 0.40f, 0.24f, 1};
constexpr Color nodeColor{0.86f, 0.74f, 0.55f, 1};
constexpr Color markerColor{0.98f, 0.76f, 0.22f, 1};
constexpr Color markerFrameColor{0.55f, 0.45f, 0.34f, 0.6f};
constexpr float rowsWidth = 488;

// The pointer leads into Global::researches and is looked up again for each use instead of being
// kept. Null means the list has no record for this research.
const Research* RecordOf(const ScriptableResearch& research) {
    int index = Global::FindResearchIndexInGlobalList(research.name);
    return index == -1 ? nullptr : &Global::researches[index];
}

std::string LevelCaption(int32_t level) {
    return Texts::Format("common.levelN", {{"level", std::to_string(level)}});
}

// Markers stand 20 apart and the last has no gap after it, so 5 levels take 5 * 20 - 4 = 96. The
// result is used to centre the markers under the tile.
float MarkersWidth(int32_t levels) {
    return static_cast<float>(levels) * (markerSize + 4) - 4;
}

// A caption over a list of rows; its height follows the rows. Both are fields of the screen.
Panel& AddRowsPanel(const ScreenFields& field, Panel& parent, const std::string& name,
                    const char* captionKey, const std::string& rowsName, Panel*& rows) {
    Panel& panel = field(AddPanel(parent, name, 0, 0, rowsWidth, 34));
    panel.layout = PanelLayout::Vertical;
    FixedText::Bind(AddText(panel, "caption", 0, 0, rowsWidth, 34, 22, TextAlignment::Left), captionKey);
    // The list starts with no height; FitRows sizes it and the panel once the number of rows is
    // known.
    rows = &field(AddPanel(panel, rowsName, 0, 0, rowsWidth, 0));
    rows->layout = PanelLayout::Vertical;
    rows->spacing = 4;
    return panel;
}

// Balances the rows to count and fits the panel round them; hidden when there are none.
void FitRows(const Panel& slotTemplate, Panel& panel, Panel& rows, size_t count) {
    UIUtils::BalanceTemplates(slotTemplate, static_cast<int>(count), rows);
    // A row takes 52 plus the 4 of spacing, without spacing after the last. Three rows give 3 * 56
    // - 4 = 164, and with the 34 of the caption the panel becomes 198 high.
    const float height = count > 0 ? static_cast<float>(count) * 56 - 4 : 0;
    rows.Place(0, 0, rowsWidth, height);
    panel.Place(0, 0, rowsWidth, 34 + height);
    panel.SetActive(count > 0);
}

// The tree's button for one research: the picture on a tile, the name under it, the level
// markers and the countdown over the tile's foot.
Panel& AddResearchSlot(Panel& row, const ScriptableResearch& research, float centreX) {
    // The x from the scene data is the centre of the slot, so a centre of 260 puts the left edge
    // at 185. The child names given below are the ones UIResearchButtonSlot looks up.
    Panel& slot = AddPanel(row, research.name, centreX - slotWidth / 2, 0, slotWidth, slotHeight);
    const float tileX = (slotWidth - UIResearch::nodeSize) / 2;
    Button& button =
        AddButton(slot, "button", "", tileX, tileTop, UIResearch::nodeSize, UIResearch::nodeSize);
    button.color = nodeColor;
    Image& picture =
        AddImage(button, "buttonImage", 8, 8, UIResearch::nodeSize - 16, UIResearch::nodeSize - 16);
    picture.sprite = research.sprite;

    const float markersX = (slotWidth - MarkersWidth(research.maxLevel)) / 2;
    // Two sets of markers lie at the same place: the frames stay visible for all levels, and
    // RefreshTree switches the filled ones over them on for the levels reached.
    Panel& frames =
        AddPanel(slot, "levelFrames", markersX, markersTop, MarkersWidth(research.maxLevel), markerSize);
    Panel& markers =
        AddPanel(slot, "imageInProgress", markersX, markersTop, MarkersWidth(research.maxLevel), markerSize);
    for (int32_t level = 0; level < research.maxLevel; ++level) {
        const float x = static_cast<float>(level) * (markerSize + 4);
        AddImage(frames, std::to_string(level), x, 0, markerSize, markerSize).color = markerFrameColor;
        AddImage(markers, std::to_string(level), x, 0, markerSize, markerSize).color = markerColor;
    }
    AddText(slot, "textName", 0, nameTop, slotWidth, slotHeight - nameTop, 18, TextAlignment::Top);

    // Hidden until RefreshTree finds time left on the research.
    Panel& time = AddPanel(slot, "panelTime", tileX, tileTop + UIResearch::nodeSize - 34,
                           UIResearch::nodeSize, 34, {0.16f, 0.11f, 0.06f, 0.8f});
    Text& seconds = AddText(time, "textTime", 0, 0, UIResearch::nodeSize, 34, 22, TextAlignment::Center);
    seconds.color = ScreenStyle::lightText;
    time.SetActive(false);
    return slot;
}

}  // namespace

// Finds the widgets AddResearchSlot made, by name, so both must use the same names. Members are
// initialised in the order of their declaration, so button must be declared before buttonImage and
// panelTime before textTime, which are looked up inside them.
UIResearchButtonSlot::UIResearchButtonSlot(Widget& slot, const ScriptableResearch* research)
    : research(research),
      button(As<Button>(slot.FindChild("button"))),
      buttonImage(As<Image>(button->FindChild("buttonImage"))),
      textName(As<Text>(slot.FindChild("textName"))),
      panelTime(As<Panel>(slot.FindChild("panelTime"))),
      textTime(As<Text>(panelTime->FindChild("textTime"))) {
    // The markers were added from the lowest level up, so index j stands for level j + 1.
    Widget* markers = slot.FindChild("imageInProgress");
    for (size_t j = 0; j < markers->childCount(); ++j) imageInProgress.push_back(markers->child(j));
}

void UIResearch::ReadSceneData(SceneData& data) {
    // Starting from empty data keeps a second read from adding to the rows and lines of the first.
    sceneData = {};
    const SceneData::Json& rows = data.Value("rows");
    if (!rows.is_array()) {
        // A null value is accepted without a report and leaves the tree with no rows; another type
        // that is not an array is reported. Lines are treated the same way below.
        if (!rows.is_null()) data.Problem("rows", "must be an array of rows");
    } else {
        for (size_t r = 0; r < rows.size(); ++r) {
            const std::string rowPath = "rows[" + std::to_string(r) + "]";
            std::vector<UIResearchSceneData::Node> row;
            if (!rows[r].is_array())
                data.Problem(rowPath, "must be an array of {\"research\": name, \"x\": n}");
            for (size_t n = 0; rows[r].is_array() && n < rows[r].size(); ++n) {
                const SceneData::Json& node = rows[r][n];
                const std::string nodePath = rowPath + "[" + std::to_string(n) + "]";
                // The order of the tests matters: x is looked up only once the node is known to be
                // an object that contains it.
                if (!node.is_object() || !node.contains("research") || !node.contains("x") ||
                    !node["x"].is_number()) {
                    data.Problem(nodePath, "must be {\"research\": name, \"x\": n}");
                    continue;
                }
                const ScriptableResearch* research =
                    data.ResearchNamed(node["research"], nodePath + ".research");
                // A node whose research is not found is left out, so BuildTree can dereference the
                // research of every node it meets.
                if (research) row.push_back({research, node["x"].get<float>()});
            }
            // A malformed row is still added, empty, so the rows after it keep their position and
            // the distances between rows used by BuildLines stay right.
            sceneData.rows.push_back(std::move(row));
        }
    }
    const SceneData::Json& lines = data.Value("lines");
    if (!lines.is_array()) {
        if (!lines.is_null()) data.Problem("lines", "must be an array of [from, to]");
        return;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string path = "lines[" + std::to_string(i) + "]";
        if (!lines[i].is_array() || lines[i].size() != 2) {
            data.Problem(path, "must be [from, to]");
            continue;
        }
        const ScriptableResearch* from = data.ResearchNamed(lines[i][0], path + "[0]");
        const ScriptableResearch* to = data.ResearchNamed(lines[i][1], path + "[1]");
        // Only the names are resolved here. Whether both researches have a place in the tree is
        // decided in BuildLines.
        if (from && to) sceneData.lines.push_back({from, to});
    }
}

UIResearch::UIResearch(UIMenu& menu) : menu(menu) {
    // The first instance stays the singleton; a later one leaves it alone, and the destructor
    // clears it only for the instance it points to.
    if (!singleton) singleton = this;
}

UIResearch::~UIResearch() {
    if (singleton == this) singleton = nullptr;
}

void UIResearch::Awake() {
    // The tree comes first, so the info panel is added to the same parent after it and covers it.
    BuildTree();
    BuildInfoPanel();
}

void UIResearch::BuildTree() {
    // The parent panel belongs to the menu and must exist by now. The offsets leave room for the
    // title above the tree and a margin of 8 at the bottom.
    content = &field(menu.panelResearch->AddChild<Panel>("content"));
    content->anchorMax = {1, 1};
    content->offsetMin = {0, 8 + ScreenStyle::titleHeight};
    content->offsetMax = {0, -8};
    content->layout = PanelLayout::Vertical;
    content->scrollable = true;

    std::vector<Panel*> rows;
    for (size_t r = 0; r < sceneData.rows.size(); ++r) {
        Panel& row = AddPanel(*content, std::to_string(r), 0, 0, Canvas::referenceWidth, rowHeight);
        rows.push_back(&row);
        for (const UIResearchSceneData::Node& node : sceneData.rows[r]) {
            Panel& slot = AddResearchSlot(row, *node.research, node.x);
            slots.emplace_back(slot, node.research);
            const ScriptableResearch* research = node.research;
            // The listener holds the research pointer and not the slot, so it does not depend on
            // where slots keeps its elements as more are added.
            slots.back().button->onClick.AddSceneListener([this, research] {
                UIAudio::Click();
                SelectResearch(*research);
            });
        }
    }
    BuildLines(rows);
}

// A line runs down from under the name of the required research to the middle of the gap above
// the research that needs it, across, and down into the top of its tile: three bars, kept in a
// "lines" panel after the nodes of the lower row. Lines whose ends are not in two different
// rows, top to bottom, are not drawn.
void UIResearch::BuildLines(const std::vector<Panel*>& rows) {
    // Finds the row and x of a research, writing them only on success. If a research is placed
    // twice, the first place counts, searching from the top row down.
    auto find = [this](const ScriptableResearch* research, size_t& row, float& x) {
        for (size_t r = 0; r < sceneData.rows.size(); ++r)
            for (const UIResearchSceneData::Node& node : sceneData.rows[r])
                if (node.research == research) {
                    row = r;
                    x = node.x;
                    return true;
                }
        return false;
    };
    // One entry for each row, made when the first line arrives there, so a row that no line enters
    // gets no "lines" panel.
    std::vector<Panel*> bars(rows.size(), nullptr);
    for (const UIResearchSceneData::Line& line : sceneData.lines) {
        size_t fromRow = 0, toRow = 0;
        float fromX = 0, toX = 0;
        if (!find(line.from, fromRow, fromX) || !find(line.to, toRow, toX) || fromRow >= toRow) continue;
        if (!bars[toRow]) bars[toRow] = &AddPanel(*rows[toRow], "lines", 0, 0, Canvas::referenceWidth, 0);
        // Row-local coordinates: the rows above lie at negative y.
        const float top = slotHeight - static_cast<float>(toRow - fromRow) * rowHeight;
        // With a slotHeight of 180 and a rowHeight of 220, a line from the row directly above
        // starts at -40 and turns at (180 - 220 + 4) / 2 = -18. From two rows above it starts at
        // -260 but still turns at -18, since the turn lies in the gap just above the lower tile.
        const float middle = (slotHeight - rowHeight + tileTop) / 2;
        // Takes the ends in either order and extends the bar by half the line width all round, so
        // that bars meeting at a corner overlap without a notch. From (100, -40) to (100, -18) the
        // bar lies at (97, -43) and is 6 wide and 28 high.
        auto bar = [&](float x0, float y0, float x1, float y1) {
            AddImage(*bars[toRow], "bar", std::min(x0, x1) - lineWidth / 2, std::min(y0, y1) - lineWidth / 2,
                     std::abs(x1 - x0) + lineWidth, std::abs(y1 - y0) + lineWidth)
                .color = lineColor;
        };
        bar(fromX, top, fromX, middle);
        bar(fromX, middle, toX, middle);
        bar(toX, middle, toX, tileTop);
    }
}

void UIResearch::BuildInfoPanel() {
    panelResearchInfo = &field(menu.panelResearch->AddChild<Panel>("panelResearchInfo"));
    panelResearchInfo->anchorMax = {1, 1};
    panelResearchInfo->offsetMin = {10, 8};
    panelResearchInfo->offsetMax = {-10, -8};
    panelResearchInfo->backgroundColor = ScreenStyle::screenColor;  // opaque: the tree must not show through
    // Takes the clicks that would otherwise reach the tree behind the panel.
    panelResearchInfo->raycastTarget = true;
    panelResearchInfo->animation.hiddenOffset = {0, Canvas::referenceHeight};
    panelResearchInfo->SetActive(false);
    Panel& info = *panelResearchInfo;

    imageResearch = &field(AddImage(info, "imageResearch", 16, 16, 120, 120));
    textNameValue = &field(AddText(info, "textNameValue", 150, 12, 250, 46, 28));
    buttonClose = &field(AddButton(info, "buttonClose", "X", 404, 10, 46, 46, 26));
    textLevelValue = &field(AddText(info, "textLevelValue", 150, 56, 300, 30, 20));
    textLevelValue->color = ScreenStyle::mutedText;
    // Adds a caption with its value beside it and stores the value's pointer in the member passed
    // by reference. The caption is bound to a fixed text, while RefreshInfoPanel writes the value.
    auto figure = [&](const char* name, const char* captionKey, float y, Text*& value) {
        FixedText::Bind(AddText(info, std::string("caption") + name, 150, y, 130, 32, 22, TextAlignment::Left),
                        captionKey);
        value = &field(AddText(info, std::string("text") + name + "Value", 280, y, 226, 32, 22));
    };
    figure("Price", "research.price", 88, textPriceValue);
    figure("Time", "common.time", 120, textTimeValue);
    figure("Workers", "common.workers", 152, textWorkersValue);
    textTimeLeftValue =
        &field(AddText(info, "textTimeLeftValue", 16, 140, 120, 40, 22, TextAlignment::Center));

    panelDescription = &field(AddPanel(info, "panelDescription", 16, 192, 488, 88, ScreenStyle::insetColor));
    textDescriptionValue =
        &field(AddText(*panelDescription, "textDescriptionValue", 8, 4, 472, 80, 20, TextAlignment::TopLeft));

    // The three requirement lists share this scrolling area because their length varies: seven
    // rows under one caption already need 34 + 388 = 422 of the 340 available.
    Panel& requirements = AddPanel(info, "requirements", 16, 292, rowsWidth, 340);
    requirements.layout = PanelLayout::Vertical;
    requirements.spacing = 10;
    requirements.scrollable = true;
    panelIngredients = &AddRowsPanel(field, requirements, "panelIngredients", "common.ingredients",
                                     "contentIngredients", contentIngredients);
    panelResearches = &AddRowsPanel(field, requirements, "panelResearches", "common.researches",
                                    "contentResearches", contentResearches);
    panelBuildings = &AddRowsPanel(field, requirements, "panelBuildings", "common.buildings", "contentBuildings",
                                   contentBuildings);
    // The templates stay outside the panel and serve FitRows as the pattern for its rows. The two
    // requirement templates give rows with a button, which the refresh methods use to lead to the
    // required research or building.
    ingredientResourceSlotTemplate = UIIngredientSlot::CreateResourceTemplate();
    ingredientResearchSlotTemplate = UIIngredientSlot::CreateRequirementTemplate();
    ingredientBuildingSlotTemplate = UIIngredientSlot::CreateRequirementTemplate();

    buttonResearch = &field(AddButton(info, "buttonResearch", "", 16, 644, 300, 76, 28));
    FixedText::Bind(*buttonResearch->label(), "research.start");
    // The label stays unbound because RefreshInfoPanel writes the coin price into it. It is moved
    // right to make way for the coin icon.
    buttonResearchShop = &field(AddButton(info, "buttonResearchShop", "", 328, 644, 176, 76, 28));
    buttonResearchShop->color = ScreenStyle::goldColor;
    buttonResearchShop->label()->offsetMin = {40, 0};
    AddImage(*buttonResearchShop, "icon", 14, 20, 36, 36).sprite = &coinsIcon;

    buttonResearch->onClick.AddSceneListener([this] { OnClickResearch(); });
    buttonResearchShop->onClick.AddSceneListener([this] { OnClickResearchShop(); });
    buttonClose->onClick.AddSceneListener([this] { OnClickClose(); });
    menu.panelsCheck.push_back(panelResearchInfo);
}

void UIResearch::Update(float dt) {
    // Runs whether or not the screen is open, so researches go on while the player is elsewhere.
    // It comes before the refreshes so that they show this frame's time and level.
    Global::UpdateResearches(dt);
    if (InterfaceFlags::showResearchPanel) RefreshTree();
    // The state turns false as soon as hiding begins, so a panel that is still sliding out is not
    // refreshed. Without that test a closed selection would make RefreshInfoPanel start the Hide
    // animation again on each frame.
    if (panelResearchInfo->activeSelf() && panelResearchInfo->panelState.state) RefreshInfoPanel();
}

void UIResearch::RefreshTree() {
    for (UIResearchButtonSlot& slot : slots) {
        // Applied before the record is looked up, so a research without a record still shows its
        // name. Doing it on each refresh lets the name follow a change of language.
        ContentLanguage::Apply(*slot.textName, ContentTexts::Name(*slot.research));
        const Research* record = RecordOf(*slot.research);
        if (!record) {
            slot.panelTime->SetActive(false);
            continue;
        }
        // At level 2 the markers with index 0 and 1 are lit and the rest are off.
        for (size_t j = 0; j < slot.imageInProgress.size(); ++j)
            slot.imageInProgress[j]->SetActive(static_cast<int32_t>(j) < record->level);
        slot.panelTime->SetActive(record->time > 0);
        // The fraction is cut off, so 59.9 seconds show as 59 and the last second shows as 0 until
        // the panel disappears.
        slot.textTime->text = std::to_string(static_cast<int64_t>(record->time));
    }
}

// Also serves to move from one research to another while the panel is open; the Show animation is
// then not played again. The address is kept, so the research must outlive the selection.
void UIResearch::SelectResearch(const ScriptableResearch& research) {
    selectedResearch = &research;
    if (!panelResearchInfo->panelState.state) panelResearchInfo->animation.Play("Show");
    // Set before the refresh, because RefreshInfoPanel hides the panel again when the research has
    // no record. Set afterwards, it would mark that hidden panel as open.
    panelResearchInfo->panelState.state = true;
    RefreshInfoPanel();
}

void UIResearch::HideInfoPanel() {
    panelResearchInfo->animation.Play("Hide");
    panelResearchInfo->panelState.state = false;
}

void UIResearch::RefreshInfoPanel() {
    // No selection and a research without a record are handled alike: the panel closes and nothing
    // in it is changed.
    const Research* record = selectedResearch ? RecordOf(*selectedResearch) : nullptr;
    if (!record) {
        HideInfoPanel();
        return;
    }
    const ScriptableResearch& research = *selectedResearch;
    // Price, time, workers and requirements are all read at this one level, the same one the
    // purchase checks use, so the colours agree with the buttons.
    const int32_t level = record->level;

    imageResearch->sprite = research.sprite;
    ContentLanguage::Apply(*textNameValue, ContentTexts::Name(research));
    textLevelValue->text = Texts::Format("research.levelOfMax", {{"level", std::to_string(level)},
                                                                 {"max", std::to_string(research.maxLevel)}});

    const int64_t price = research.dollars.Get(level);
    textPriceValue->text = Texts::Format("price.dollars", {{"amount", UIUtils::LongToString(price)}});
    textPriceValue->color = UIIngredientSlot::MetColor(Global::GetDollarsAmount() >= price);
    // This is the time from the research's own table, before the 0.7 that StartResearch applies
    // with ads disabled and before any prayer bonus. The time left below comes from the record and
    // does include them.
    textTimeValue->text = Utils::PrettySeconds(std::trunc(research.researchTime.Get(level)));
    // Rounding decides whether a time is shown, and truncation decides which: 75.8 seconds show as
    // 75, while 0.4 rounds to 0 and leaves the text empty.
    textTimeLeftValue->text =
        std::nearbyint(record->time) > 0 ? Utils::PrettySeconds(std::trunc(record->time)) : "";
    const int32_t workers = research.workersNeed.Get(level);
    textWorkersValue->text = std::to_string(workers);
    textWorkersValue->color = UIIngredientSlot::MetColor(Global::WorkersFree() >= workers);

    panelDescription->SetActive(!research.nameEng.empty());
    ContentLanguage::Apply(*textDescriptionValue, ContentTexts::Description(research));

    RefreshIngredients(research, level);
    RefreshRequiredResearches(research, level);
    RefreshRequiredBuildings(research, level);

    // The buttons ask the same functions that guard the purchases, so a button that can be pressed
    // stands for a purchase that would be accepted at this moment.
    buttonResearch->interactable = Global::CanStartResearch(research);
    buttonResearchShop->label()->text = std::to_string(research.coins.Get(level));
    buttonResearchShop->interactable = Global::CanBuyResearchForCoins(research);
}

void UIResearch::RefreshIngredients(const ScriptableResearch& research, int32_t level) {
    const std::vector<ScriptableItemAndAmount> list = ingredientsList(research, level);
    // The rows must be balanced first, since the loop reads one child for each entry of the list.
    FitRows(*ingredientResourceSlotTemplate, *panelIngredients, *contentIngredients, list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const ScriptableItemAndAmount& need = list[i];
        UIIngredientSlot slot(*contentIngredients->child(i));
        // The row shows the need before the stock, so needing 20 with 35 in hand reads "20 / 35".
        // An equal stock counts as met, as in CheckRequiredIngredients.
        const int64_t have = Global::GetItemAmount(need.item);
        slot.Show(need.item->image, ContentTexts::Name(*need.item),
                  UIUtils::LongToString(need.amount) + " / " + UIUtils::LongToString(have), have >= need.amount);
    }
}

void UIResearch::RefreshRequiredResearches(const ScriptableResearch& research, int32_t level) {
    const std::vector<ScriptableResearchAndLevel> list = requiredResearches(research, level);
    FitRows(*ingredientResearchSlotTemplate, *panelResearches, *contentResearches, list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const ScriptableResearchAndLevel& entry = list[i];
        UIIngredientSlot slot(*contentResearches->child(i));
        // A required research without a record is shown as not met.
        const Research* other = RecordOf(*entry.item);
        slot.Show(entry.item->sprite, ContentTexts::Name(*entry.item),
                  LevelCaption(entry.researachLevel),
                  other && other->level >= entry.researachLevel);
        // The list is local to this call, so the listener copies the pointer instead of referring
        // to the entry. It is set again on each refresh because the same row can stand for another
        // research after the selection changes.
        const ScriptableResearch* target = entry.item;
        Extensions::SetListener(slot.button->onClick, [this, target] {
            UIAudio::Click();
            SelectResearch(*target);
        });
    }
}

void UIResearch::RefreshRequiredBuildings(const ScriptableResearch& research, int32_t level) {
    const std::vector<ScriptableBuildingAndAmountOrLevel> list = requiredBuildings(research, level);
    FitRows(*ingredientBuildingSlotTemplate, *panelBuildings, *contentBuildings, list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const ScriptableBuildingAndAmountOrLevel& entry = list[i];
        UIIngredientSlot slot(*contentBuildings->child(i));
        // The index is tested before the building is read, so one that is not in the list shows as
        // not met.
        const int index = Global::FindBuildingIndexInGlobalList(entry.item->name);
        slot.Show(entry.item->sprite, ContentTexts::Name(*entry.item), LevelCaption(entry.requiredBuildingLevel),
                  index != -1 && Global::buildings[index].level >= entry.requiredBuildingLevel);
        const ScriptableBuilding* target = entry.item;
        Extensions::SetListener(slot.button->onClick, [target] {
            UIAudio::Click();
            // The click only records the building in the shared interface flags. The selected
            // research and the open info panel stay as they are.
            InterfaceFlags::selectedBuilding = target;
        });
    }
}

void UIResearch::OnClickResearch() {
    UIAudio::Click();
    // The selection can be null here, because closing clears it while the panel is still sliding
    // out. StartResearch checks the conditions again, so a press after the stock has changed costs
    // nothing if they no longer hold.
    if (selectedResearch) Global::StartResearch(*selectedResearch);
}

void UIResearch::OnClickResearchShop() {
    UIAudio::Click();
    // The level does not rise within the click. The next Update completes it in UpdateResearches
    // and then refreshes the panel, which shows the new level and its costs in that same frame.
    if (selectedResearch) Global::BuyResearchForCoins(*selectedResearch);
}

void UIResearch::OnClickClose() {
    UIAudio::Click();
    // Dropping the selection first means that the purchase buttons do nothing from here on, even
    // while the panel is still visible.
    selectedResearch = nullptr;
    HideInfoPanel();
}
