#pragma once
// What moves on the map besides the buildings: carriers walking their paths between a building
// and a storage, and clouds drifting over. Read from assets/scenes/game/MovementSystem.json and
// CloudManagerScript.json, and put into the game scene after the buildings.
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/engine/Component.h"
#include "state/content/SceneData.h"
#include "world/Building.h"
#include "world/CloudManagerScript.h"
#include "world/MovementSystem.h"

class ResourceMove;
class Scene;

struct CarrierPlacement {
    int startAt = 0;  // the point it starts on
    float speed = 1;
};

// A carriers' path. Every carrier walks its own copy of the points, so carriers of one home
// keep their distance instead of sharing one point to walk to.
struct CarrierPath {
    PathTypes pathType = PathTypes::lener;
    std::vector<Vec2> points;
    const ScriptableBuilding* home = nullptr;  // its transport workers walk this path
    std::vector<CarrierPlacement> carriers;
};

struct MapMotionSceneData {
    std::vector<CarrierPath> paths;
    float cloudDelay = 8;
    std::vector<CloudTemplate> clouds;
};

namespace MapMotion {

inline MapMotionSceneData sceneData;
// MovementSystem.json; a path is checked against the places of the map's buildings.
void ReadPaths(SceneData& data, const std::vector<MapPlace>& buildingPlaces);
// CloudManagerScript.json.
void ReadClouds(SceneData& data);

// The carriers, their paths and the cloud manager.
void Create(Scene& scene);

// A path segment from a to b crosses the box.
bool SegmentTouches(Vec2 a, Vec2 b, const Rect& box);

}  // namespace MapMotion

// Puts as many carriers of a path on duty as its home has transport workers (none before it is
// built), and shows each loaded or empty.
// While any of them is on duty the tick's own transport leaves the home's goods to them.
class CarrierCrew : public Component {
public:
    ~CarrierCrew() override;

    const ScriptableBuilding* home = nullptr;
    std::vector<ResourceMove*> carriers;

    void Update(float dt) override;

private:
    int homeIndex = -1;
};
