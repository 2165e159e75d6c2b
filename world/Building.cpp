/*
 * Builds a building's map object and keeps its look in step with its record in Global::buildings.
 * ReadSceneData fills the shared sceneData that CreateBuildingOnMap copies from, so it has to run
 * first. CreateBuildingOnMap makes the object with its children and stores pointers to them in the
 * component. From then on Start and each Update call SetBuilding, which finds the record by name
 * and passes it to the free functions that choose the picture, the figure count, the full mark and
 * the countdown. ShowArrival works apart from the record, on request.
 */
#include "world/Building.h"

#include <algorithm>
#include <cmath>

#include "buildings/Construction.h"
#include "platform/engine/Scene.h"
#include "platform/world/WorldObject.h"
#include "state/ContentCatalogue.h"
#include "state/ContentTexts.h"
#include "state/Formatting.h"
#include "state/Global.h"
#include "ui/ContentLanguage.h"
#include "world/DisableAfter.h"

namespace {
// Renderers hold plain pointers to these sprites, so the sprites have to outlive the scene.
const Sprite emptyPlot{"map/empty_plot.png"};
const Sprite badgePicture{"map/badge.png"};
const Sprite workerPicture{"map/worker.png"};
const Sprite storeFullPicture{"map/store_full.png"};

// Drawing order above the pictures: names, then marks, then badges, then arrivals.
constexpr int labelOrder = 1000;
constexpr int markOrder = 1050;
constexpr int badgeOrder = 1100;
constexpr int arrivalOrder = 1200;

constexpr float badgeY = Building::side / 2 + 0.2f;
constexpr Vec2 badgeSize{1.7f, 0.62f};
constexpr float barWidth = 1.36f;
constexpr float barHeight = 0.09f;
constexpr float barY = -0.17f;
constexpr float arrivalY = Building::side / 2 + 0.5f;
constexpr float arrivalRise = 0.35f;  // world units a second
constexpr Vec2 workerSize{0.5f, 0.62f};

Vec2 ReadPoint(SceneData& data, const SceneData::Json& point, const std::string& key) {
    if (!point.is_object() || !point.contains("x") || !point.contains("y") || !point["x"].is_number() ||
        !point["y"].is_number()) {
        data.Problem(key, "must be {\"x\": number, \"y\": number}");
        return {};
    }
    return {point["x"].get<float>(), point["y"].get<float>()};
}

WorldObject& Child(World& world, WorldObject& parent, const char* name, Vec2 at) {
    WorldObject& child = world.Create(name, &parent);
    child.position = {at.x, at.y, 0};
    return child;
}

SpriteRenderer& Picture(WorldObject& object, const Sprite* sprite, Vec2 size, int order) {
    SpriteRenderer& renderer = object.spriteRenderer.emplace();
    renderer.sprite = sprite;
    renderer.size = size;
    renderer.sortingOrder = order;
    return renderer;
}

TextRenderer& Label(WorldObject& object, float height, Color color, int order) {
    TextRenderer& text = object.textRenderer.emplace();
    text.height = height;
    text.color = color;
    text.sortingOrder = order;
    return text;
}

// Looked up in the content installed now, which may be newer than the scene data.
const ScriptableBuilding* TargetOf(const ScriptableBuilding& building) {
    auto target = Building::sceneData.targets.find(building.name);
    if (target == Building::sceneData.targets.end()) return nullptr;
    for (const auto& candidate : InstalledContent().buildings)
        if (candidate->name == target->second) return candidate.get();
    return nullptr;
}

// Share of the time already passed: 30 seconds left of 120 give 1 - 0.25 = 0.75. A total of 0 or
// less counts as done, which also avoids the division, and the clamp covers a remaining time above
// the total.
float Fraction(float left, float total) {
    return total > 0 ? std::clamp(1 - left / total, 0.0f, 1.0f) : 1.0f;
}
}  // namespace

void Building::ReadSceneData(SceneData& data) {
    BuildingSceneData read;
    read.levelIndex = data.Int("levelIndex");
    if (read.levelIndex < 1) data.Problem("levelIndex", "must be at least 1");
    const SceneData::Json& workers = data.Value("workers");
    if (!workers.is_array()) data.Problem("workers", "must be an array of {\"x\": number, \"y\": number}");
    for (size_t i = 0; workers.is_array() && i < workers.size(); ++i)
        read.workers.push_back(ReadPoint(data, workers[i], "workers[" + std::to_string(i) + "]"));
    const SceneData::Json& targets = data.Value("targets");
    if (!targets.is_object()) data.Problem("targets", "must be an object of building name: target name");
    for (auto it = targets.begin(); targets.is_object() && it != targets.end(); ++it) {
        const std::string key = "targets." + it.key();
        const ScriptableBuilding* from = data.BuildingNamed(SceneData::Json(it.key()), key);
        const ScriptableBuilding* to = data.BuildingNamed(it.value(), key);
        // Either name may fail its lookup; such a pair is left out, and TargetOf then returns
        // nullptr for that building.
        if (from && to) read.targets[from->name] = to->name;
    }
    sceneData = read;
}

const Sprite* EmptyPlotPicture() {
    return &emptyPlot;
}

// Tests the record from the most advanced state down, so a finished building keeps its final
// picture while it is being upgraded.
const Sprite* MapPictureForStage(const ScriptableBuilding& building, const Buildings& record,
                                 bool areasCleared) {
    if (record.level >= 1) return building.endOfConstruction;
    // buildComplete is true while a construction runs, and record.time is what remains of it. With
    // a multiplier of 100 the middle picture appears once less than 60 is left; a building without
    // that picture keeps the starting one.
    if (record.buildComplete) {
        // The middle stage shows once 40 % of the first construction has passed.
        const bool pastMiddle = static_cast<double>(building.buildTime.multiplier) * 0.6 > record.time;
        return pastMiddle && building.middleOfConstruction ? building.middleOfConstruction
                                                           : building.startOfConstruction;
    }
    // A cleared plot waits empty: the building site shows only once construction starts.
    return areasCleared ? &emptyPlot : building.spriteBurn;
}

// Figure number n, counted from 0, needs level n * levelIndex. With levelIndex 5 and count 4,
// level 12 passes 0, 5 and 10 but not 15, so 3 figures show.
int WorkerFiguresShown(int32_t level, int levelIndex, int count) {
    if (level < 1) return 0;
    int shown = 0;
    while (shown < count && level >= shown * levelIndex) ++shown;
    return shown;
}

// A plot's own construction wins. Otherwise only an unbuilt plot with a rubble picture shows a
// countdown, taken from the clearing building's record, so such plots share one time while the
// clearing runs.
std::optional<BadgeCountdown> CountdownOnPlot(const ScriptableBuilding& building, const Buildings& record) {
    if (record.buildComplete)
        return BadgeCountdown{record.time, Fraction(record.time, ConstructionTime(building, record.level))};
    if (!building.spriteBurn || record.level >= 1) return std::nullopt;
    const int clearing = Global::FindBuildingIndexInGlobalList(Building::clearingBuilding);
    if (clearing == -1) return std::nullopt;
    const Buildings& cleaner = Global::buildings[static_cast<size_t>(clearing)];
    if (!cleaner.buildComplete) return std::nullopt;
    return BadgeCountdown{cleaner.time, Fraction(cleaner.time, ConstructionTime(*cleaner.item, cleaner.level))};
}

// Adds up all resources of the record, so they share one limit; reaching it exactly counts as
// full. Unbuilt plots and buildings that mine nothing are never full.
bool OwnStoreFull(const Buildings& record) {
    if (record.level < 1 || !record.item || record.item->minedResources.empty()) return false;
    int64_t total = 0;
    for (int64_t amount : record.resources) total += amount;
    return total >= record.item->internalStorage.Get(record.level);
}

// The arrival label climbs only while it is shown; with DisableAfter's default of 2.5 seconds that
// is 0.35 * 2.5 = 0.875 units.
void Building::Update(float dt) {
    SetBuilding();
    if (arrival && arrival->activeSelf()) arrival->position.y += arrivalRise * dt;
}

// The index is looked up again on each call, and CameraExtended relies on it to find the tapped
// building's record. With no record it becomes -1 and the visuals stay as they were.
void Building::SetBuilding() {
    if (!building) return;
    indexInGlobalList = Global::FindBuildingIndexInGlobalList(building->name);
    if (indexInGlobalList == -1) return;
    const Buildings& record = Global::buildings[static_cast<size_t>(indexInGlobalList)];
    WorldObject* object = gameObject();
    if (object->spriteRenderer)
        object->spriteRenderer->sprite = MapPictureForStage(*building, record, Global::ClearTheAreas());
    if (label && label->textRenderer)
        ContentLanguage::Apply(label->textRenderer->text, ContentTexts::Name(*building));
    const int shown = WorkerFiguresShown(record.level, levelIndex, static_cast<int>(workers.size()));
    for (size_t i = 0; i < workers.size(); ++i) workers[i]->SetActive(static_cast<int>(i) < shown);
    if (fullMark) fullMark->SetActive(OwnStoreFull(record));
    SetBadge(record);
}

void Building::SetBadge(const Buildings& record) {
    if (!panelTime) return;
    const std::optional<BadgeCountdown> countdown = CountdownOnPlot(*building, record);
    panelTime->SetActive(countdown.has_value());
    if (!countdown) return;
    if (textBuildTime) textBuildTime->text = Utils::PrettySeconds(countdown->seconds);
    if (progressFill && progressFill->spriteRenderer) {
        // The sprite grows from its centre, so the fill is moved left by half of the missing
        // width. At done 0.25 the width is 0.34 and x is -0.51, which puts the left edge at -0.68,
        // the bar's own left edge.
        const float width = barWidth * countdown->done;
        progressFill->spriteRenderer->size.x = width;
        progressFill->position.x = (width - barWidth) / 2;
    }
}

// A call while a label is still rising replaces its text, sends it back to the starting height
// and, through Reenable, gives it the full time again.
void Building::ShowArrival(const std::string& text) {
    if (!arrival || !arrivalTimer) return;
    arrival->textRenderer->text = text;
    arrival->position.y = arrivalY;
    arrivalTimer->Reenable();
}

Building& CreateBuildingOnMap(Scene& scene, const MapPlace& place) {
    World& world = scene.world();
    WorldObject& object = world.Create(place.building->name);
    object.position = {place.position.x, place.position.y, 0};
    // Lower on the map draws in front.
    const int order = static_cast<int>(std::lround(-place.position.y * 10));
    // The picture stays empty until SetBuilding sets it. The order is ten times the negated y: y
    // -3.2 gives 32, in front of y 1.5 with -15.
    Picture(object, nullptr, {Building::side, Building::side}, order);
    object.AddCollider({Building::side, Building::side});

    WorldObject& label = Child(world, object, "label", {0, -Building::side / 2 - 0.1f});
    Label(label, 0.24f, {1, 0.97f, 0.88f, 1}, labelOrder).text = place.building->nameEng;

    WorldObject& badge = Child(world, object, "panelTime", {0, badgeY});
    Picture(badge, &badgePicture, badgeSize, badgeOrder);
    WorldObject& time = Child(world, badge, "textBuildTime", {0.12f, 0.06f});
    TextRenderer& timeText = Label(time, 0.26f, {0.17f, 0.13f, 0.09f, 1}, badgeOrder + 3);
    WorldObject& bar = Child(world, badge, "progress", {0.08f, barY});
    Picture(bar, nullptr, {barWidth, barHeight}, badgeOrder + 1).color = {0.36f, 0.25f, 0.14f, 1};
    WorldObject& fill = Child(world, bar, "fill", {0, 0});
    Picture(fill, nullptr, {0, barHeight}, badgeOrder + 2).color = {0.35f, 0.68f, 0.26f, 1};
    badge.SetActive(false);

    WorldObject& full = Child(world, object, "storeFull", {Building::side / 2 - 0.3f, Building::side / 2 - 0.35f});
    Picture(full, &storeFullPicture, {0.55f, 0.55f}, markOrder);
    full.SetActive(false);

    // The component keeps plain pointers to the children made above, so they must live as long as
    // it does.
    Building& building = scene.Attach<Building>(object);
    building.building = place.building;
    building.target = TargetOf(*place.building);
    building.levelIndex = Building::sceneData.levelIndex;
    building.label = &label;
    building.panelTime = &badge;
    building.textBuildTime = &timeText;
    building.progressFill = &fill;
    building.fullMark = &full;
    for (const Vec2& at : Building::sceneData.workers) {
        WorldObject& figure = Child(world, object, "worker", at);
        Picture(figure, &workerPicture, workerSize, order + 1);
        figure.SetActive(false);
        building.workers.push_back(&figure);
    }

    WorldObject& arrival = Child(world, object, "arrival", {0, arrivalY});
    Label(arrival, 0.42f, {1, 0.9f, 0.4f, 1}, arrivalOrder);
    arrival.SetActive(false);
    building.arrival = &arrival;
    building.arrivalTimer = &scene.Attach<DisableAfter>(arrival);
    // Only ShowArrival may start the timer, since enabling it schedules the hiding of the label.
    building.arrivalTimer->SetEnabled(false);
    return building;
}
