/*
 * Turns touches into camera moves by comparing each frame's screen points with those stored
 * before. Which stored points exist tells whether a gesture goes on or begins, and a beginning
 * only records its points. Start has to run before a pinch, which divides by the stored screen
 * height.
 */
#include "world/TouchCamera.h"

#include "platform/base/Input.h"
#include "platform/world/Camera.h"

namespace {
Vec2 TouchPosition(const Camera& camera, int index) {
    const Vec2 p = Input::GetTouch(index).position;
    // With a height of 1080, a touch at y 1000 becomes 80.
    return {p.x, static_cast<float>(camera.pixelHeight) - p.y};
}
}  // namespace

void TouchCamera::Start() {
    screen = {static_cast<float>(camera.pixelWidth), static_cast<float>(camera.pixelHeight)};
}

void TouchCamera::Update(float) {
    const int touches = Input::touchCount();
    if (touches == 0) {
        oldTouchPositions = {};
    } else if (touches == 1) {
        Drag(TouchPosition(camera, 0));
    } else {
        Pinch(TouchPosition(camera, 0), TouchPosition(camera, 1));
    }
}

void TouchCamera::Drag(Vec2 touchPosition) {
    // After a pinch the second point is still stored, so the remaining finger begins a new drag
    // and the view does not jump.
    if (oldTouchPositions[0] && !oldTouchPositions[1]) {
        newTouchPosition = touchPosition;
        const float unitsPerPixel = camera.orthographicSize / static_cast<float>(camera.pixelHeight) * 2;
        Move((*oldTouchPositions[0] - newTouchPosition) * unitsPerPixel);
        oldTouchPositions[0] = newTouchPosition;
    } else {
        oldTouchPositions = {touchPosition, std::nullopt};
    }
}

void TouchCamera::Pinch(Vec2 q0, Vec2 q1) {
    if (!oldTouchPositions[1]) {
        oldTouchPositions = {q0, q1};
        oldTouchVector = q0 - q1;
        oldTouchDistance = oldTouchVector.Length();
        return;
    }
    const Vec2 newTouchVector = q0 - q1;
    const float newTouchDistance = newTouchVector.Length();
    // Fingers on one spot give no scale; the view would collapse or blow up.
    if (oldTouchDistance > 0 && newTouchDistance > 0) {
        // The view moves to the old midpoint, changes size, then moves back from the new midpoint
        // at the new size, so the world point between the fingers stays there.
        Move((*oldTouchPositions[0] + *oldTouchPositions[1] - screen) * (camera.orthographicSize / screen.y));
        camera.orthographicSize = camera.orthographicSize * oldTouchDistance / newTouchDistance;
        Move((q0 + q1 - screen) * (-camera.orthographicSize / screen.y));
    }
    oldTouchPositions = {q0, q1};
    oldTouchVector = newTouchVector;
    oldTouchDistance = newTouchDistance;
}

void TouchCamera::Move(Vec2 offset) {
    camera.position.x += offset.x;
    camera.position.y += offset.y;
}
