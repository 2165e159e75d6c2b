#pragma once
// The map camera's controller: one finger (or the mouse) drags the map, two fingers (or the
// wheel) zoom, and a tap on a building or anywhere else is handed to the screens (MapTaps). The
// camera stays inside limits that widen as the player zooms in.
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/base/Math.h"
#include "platform/engine/Component.h"
#include "state/content/SceneData.h"

class Camera;
struct ScriptableBuilding;

// What a tap on the map asks of the screens, connected by the game scene; the map sits beside the
// screens and knows none of them.
struct MapTaps {
    // A tap on a building of the map, at its level; true when a screen opened for it.
    std::function<bool(const ScriptableBuilding& building, int32_t level)> building;
    // Any other tap: the open screens close.
    std::function<void()> elsewhere;
};

// From assets/scenes/game/CameraExtended.json.
struct CameraExtendedSceneData {
    float zoomMin = 1;
    float zoomMax = 10;
    float leftLimit = 0;
    float rightLimit = 0;
    float topLimit = 0;
    float bottomLimit = 0;
};

class CameraExtended : public Component {
public:
    static inline CameraExtendedSceneData sceneData;
    static void ReadSceneData(SceneData& data);

    // Takes the limits from the scene data.
    explicit CameraExtended(Camera& camera);

    void Update(float dt) override;

    // Orthographic size = size - increment, kept within [zoomMin, zoomMax].
    void Zoom(float increment);
    // The tap rule; acts on the frame a press that began off the interface is let go, when the
    // pointer moved less than tapSlop pixels meanwhile (a press that turns into a drag pans).
    void SelectionHandling();
    static constexpr float tapSlop = 8;
    // position with x and y kept inside the limits for the camera's current size.
    Vec3 ClampToLimits(Vec3 position) const;

    Camera* camera = nullptr;
    float zoomMin = 1;   // closest zoom
    float zoomMax = 10;  // farthest zoom
    // Limits of the camera position at the farthest zoom.
    float leftLimit = 0;
    float rightLimit = 0;
    float topLimit = 0;
    float bottomLimit = 0;
    Vec3 touch;  // world point under the pointer when the drag started
    MapTaps taps;

private:
    // A drag moves the map only when it started off the interface.
    bool dragFromMap = false;
    // Where the press began, and whether a second finger joined it (a pinch is no tap).
    Vec2 pressPosition;
    bool pressPinched = false;
    // The finger that is touch 0, so that lifting it from a pinch re-grabs under the other one.
    std::optional<int> firstFinger;
};
