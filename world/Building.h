#pragma once
// A building's object on the map: its picture follows the building's record (rubble or an
// empty plot, the construction stages, the finished building), worker figures appear as it
// grows, a badge counts a running construction down, a mark tells that its own store is full,
// and a short label rises over it when goods arrive. Carriers leaving it take its goods to its
// target. The build screen moves the camera to these objects.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "state/content/SceneData.h"
#include "platform/base/Math.h"
#include "state/Records.h"
#include "world/Entity.h"

class DisableAfter;
class Scene;
class WorldObject;
struct TextRenderer;

// Where a building stands on the map, world units (scene data).
struct MapPlace {
    const ScriptableBuilding* building = nullptr;
    Vec2 position;
};

// From assets/scenes/game/Building.json.
struct BuildingSceneData {
    int levelIndex = 5;
    std::vector<Vec2> workers;  // figure places, from the building's centre
    std::map<std::string, std::string> targets;  // building name: where carriers take its goods
};

// A running countdown as the badge shows it.
struct BadgeCountdown {
    float seconds = 0;
    float done = 0;  // 0..1 of the construction passed
};

class Building : public Entity {
public:
    static constexpr float side = 2.4f;  // world units of the picture's side
    static constexpr const char* clearingBuilding = "Cleaning the territory";

    static inline BuildingSceneData sceneData;
    static void ReadSceneData(SceneData& data);

    const ScriptableBuilding* building = nullptr;  // nullptr: an inert object
    const ScriptableBuilding* target = nullptr;
    int indexInGlobalList = -1;
    int levelIndex = 5;  // levels per further worker figure
    WorldObject* label = nullptr;
    WorldObject* panelTime = nullptr;  // the countdown badge
    TextRenderer* textBuildTime = nullptr;
    WorldObject* progressFill = nullptr;
    std::vector<WorldObject*> workers;
    WorldObject* fullMark = nullptr;
    WorldObject* arrival = nullptr;
    DisableAfter* arrivalTimer = nullptr;

    void Start() override { SetBuilding(); }
    void Update(float dt) override;

    // Reads the record and sets the visuals; writes nothing else.
    void SetBuilding();
    // A short label rising over the building ("+40 Wood").
    void ShowArrival(const std::string& text);

private:
    void SetBadge(const Buildings& record);
};

// The picture a building shows for its record now; nullptr for a plot with no rubble picture.
const Sprite* MapPictureForStage(const ScriptableBuilding& building, const Buildings& record,
                                 bool areasCleared);
// The picture of an unbuilt plot once the ground is cleared.
const Sprite* EmptyPlotPicture();
// Figures shown of count: the first always, one more every levelIndex levels; none unbuilt.
int WorkerFiguresShown(int32_t level, int levelIndex, int count);
// The building's own construction, else the clearing of the ground for a plot under rubble.
std::optional<BadgeCountdown> CountdownOnPlot(const ScriptableBuilding& building, const Buildings& record);
// Mined goods wait in the building because its store holds all it can.
bool OwnStoreFull(const Buildings& record);

// The map object of a building at its place: picture, collider, name label, badge, figures.
Building& CreateBuildingOnMap(Scene& scene, const MapPlace& place);
