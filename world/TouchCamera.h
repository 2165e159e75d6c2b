#pragma once
// A touch-only camera controller without limits or taps: one finger drags the view, two fingers
// zoom about their midpoint. The game scene uses CameraExtended; this one suits a scene that
// needs nothing more.
#include <array>
#include <optional>

#include "platform/base/Math.h"
#include "platform/engine/Component.h"

class Camera;

class TouchCamera : public Component {
public:
    explicit TouchCamera(Camera& camera) : camera(camera) {}

    void Start() override;
    void Update(float dt) override;

    Camera& camera;
    // Screen points here have y up, so that a screen offset is a world offset.
    std::array<std::optional<Vec2>, 2> oldTouchPositions;
    Vec2 oldTouchVector;
    float oldTouchDistance = 0;
    Vec2 newTouchPosition;
    Vec2 screen;  // the camera's pixel width and height when first shown

private:
    void Drag(Vec2 touchPosition);
    void Pinch(Vec2 q0, Vec2 q1);
    void Move(Vec2 offset);
};
