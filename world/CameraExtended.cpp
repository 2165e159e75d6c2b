/*
 * Turns mouse and touch input into camera movement, zoom and taps. Each Update first notes a new
 * press or a changed first finger, then drags, zooms, clamps the position and last checks for a
 * tap. The drag keeps the world point grabbed at the press under the pointer. dragFromMap and
 * pressPinched carry the state of a press from frame to frame, and SelectionHandling reads both
 * when the pointer goes up.
 */
#include "world/CameraExtended.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Input.h"
#include "platform/engine/Scene.h"
#include "platform/world/Camera.h"
#include "state/Global.h"
#include "ui/WidgetHelpers.h"
#include "world/Building.h"

namespace {
constexpr float pinchSensitivity = 0.01f;  // size units per pixel of finger spread
constexpr float widthPerHundredth = 0.0056f;

bool PointerWentDown() {
    return Input::GetMouseButtonDown(0) ||
           (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began);
}

bool PointerWentUp() {
    return Input::GetMouseButtonUp(0) ||
           (Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Ended);
}

bool PointerHeld() {
    return Input::GetMouseButton(0) || Input::touchCount() > 0;
}

Vec2 PointerPosition() {
    return Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
}

// Rebuilds last frame's finger positions from the deltas. Fingers moving from 100 to 150 pixels
// apart give 50 * 0.01 = 0.5, which Zoom subtracts from the size. Needs at least two touches.
float PinchIncrement() {
    const Touch& a = Input::GetTouch(0);
    const Touch& b = Input::GetTouch(1);
    const float previous = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).Length();
    const float current = (a.position - b.position).Length();
    return (current - previous) * pinchSensitivity;
}
}  // namespace

void CameraExtended::ReadSceneData(SceneData& data) {
    CameraExtendedSceneData read;
    read.zoomMin = data.Float("zoomMin");
    read.zoomMax = data.Float("zoomMax");
    read.leftLimit = data.Float("leftLimit");
    read.rightLimit = data.Float("rightLimit");
    read.topLimit = data.Float("topLimit");
    read.bottomLimit = data.Float("bottomLimit");
    if (!(read.zoomMin > 0)) data.Problem("zoomMin", "must be above 0");
    // Zoom and ClampToLimits pass these pairs to std::clamp, which requires the lower bound not to
    // exceed the upper.
    if (read.zoomMax < read.zoomMin) data.Problem("zoomMax", "must not be below zoomMin");
    if (read.rightLimit < read.leftLimit) data.Problem("rightLimit", "must not be below leftLimit");
    if (read.topLimit < read.bottomLimit) data.Problem("topLimit", "must not be below bottomLimit");
    sceneData = read;
}

// Copies the limits, so ReadSceneData has to run before, and a later read does not reach an
// existing controller.
CameraExtended::CameraExtended(Camera& camera)
    : camera(&camera),
      zoomMin(sceneData.zoomMin),
      zoomMax(sceneData.zoomMax),
      leftLimit(sceneData.leftLimit),
      rightLimit(sceneData.rightLimit),
      topLimit(sceneData.topLimit),
      bottomLimit(sceneData.bottomLimit) {}

void CameraExtended::Update(float) {
    const std::optional<int> finger =
        Input::touchCount() > 0 ? std::optional<int>(Input::GetTouch(0).fingerId) : std::nullopt;
    // When touch 0 becomes another finger, the grabbed point is taken anew below; otherwise the
    // map would jump by the distance between the fingers.
    const bool fingerChanged = finger && finger != firstFinger;
    firstFinger = finger;

    if (PointerWentDown() || fingerChanged) {
        touch = camera->ScreenToWorldPoint(PointerPosition());
        dragFromMap = !Utils::IsCursorOverUserInterface();
    }
    if (PointerWentDown()) {
        pressPosition = PointerPosition();
        pressPinched = false;
    }
    // Comes after the reset above, so two fingers landing in the same frame still count as a
    // pinch.
    if (Input::touchCount() > 1) pressPinched = true;
    if (PointerHeld() && dragFromMap && !Utils::IsCursorOverUserInterface())
        camera->position = camera->position + (touch - camera->ScreenToWorldPoint(PointerPosition()));

    Zoom(Input::touchCount() == 2 ? PinchIncrement() : Input::mouseScrollDelta());
    // After the zoom, because the limits depend on the new size.
    camera->position = ClampToLimits(camera->position);
    SelectionHandling();
}

void CameraExtended::Zoom(float increment) {
    camera->orthographicSize = std::clamp(camera->orthographicSize - increment, zoomMin, zoomMax);
}

Vec3 CameraExtended::ClampToLimits(Vec3 position) const {
    // With zoomMax 10 and size 8, z is 2: y gains 2 units on each side, x gains 0.0056 * 200 =
    // 1.12.
    const float z = std::max(zoomMax - camera->orthographicSize, 0.0f);
    const auto hundredths = static_cast<float>(std::trunc(static_cast<double>(z) * 100));
    const float widen = widthPerHundredth * hundredths;
    position.x = std::clamp(position.x, leftLimit - widen, rightLimit + widen);
    position.y = std::clamp(position.y, bottomLimit - z, topLimit + z);
    return position;
}

void CameraExtended::SelectionHandling() {
    if (!PointerWentUp() || !dragFromMap || pressPinched || Utils::IsCursorOverUserInterface()) return;
    if ((PointerPosition() - pressPosition).Length() >= tapSlop) return;
    const Vec3 point = camera->ScreenToWorldPoint(PointerPosition());
    // A hit on nothing or on another object, a building without a record and a handler that
    // returns false all end at taps.elsewhere below.
    if (const Collider2D* hit = scene().world().Raycast({point.x, point.y})) {
        const auto* building =
            dynamic_cast<const Building*>(scene().GetComponentInParent<Entity>(hit->gameObject()));
        const int index = building ? building->indexInGlobalList : -1;
        if (building && building->building && index >= 0 &&
            index < static_cast<int>(Global::buildings.size()) && taps.building &&
            taps.building(*building->building, Global::buildings[static_cast<size_t>(index)].level))
            return;
    }
    if (taps.elsewhere) taps.elsewhere();
}
