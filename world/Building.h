#pragma once
// A building's object on the map: its picture follows the building's record (rubble or a cleared
// plot, the construction stages, the finished building) and a small name label sits under it.
// The build screen moves the camera to these objects.
#include "platform/base/Math.h"
#include "state/Records.h"
#include "world/Entity.h"

class Scene;
class WorldObject;

// Where a building stands on the map, world units (scene data).
struct MapPlace {
    const ScriptableBuilding* building = nullptr;
    Vec2 position;
};

class Building : public Entity {
public:
    static constexpr float side = 2.4f;  // world units of the picture's side

    const ScriptableBuilding* building = nullptr;  // nullptr: an inert object
    int indexInGlobalList = -1;
    WorldObject* label = nullptr;

    void Start() override { SetBuilding(); }
    void Update(float) override { SetBuilding(); }

    // Reads the record and sets the picture and the label; writes nothing else.
    void SetBuilding();
};

// The picture a building shows for its record now; nullptr for a plot with no rubble picture.
const Sprite* MapPictureForStage(const ScriptableBuilding& building, const Buildings& record,
                                 bool areasCleared);

// The map object of a building at its place: picture, collider and name label.
Building& CreateBuildingOnMap(Scene& scene, const MapPlace& place);
