/*
 * Converts between window pixels and world units around the camera position, flipping y on the
 * way; the two point conversions undo each other while the view height and orthographicSize are
 * positive.
 */
#include "platform/world/Camera.h"

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const float h = static_cast<float>(pixelHeight > 0 ? pixelHeight : 1);
    // With size 5 and height 960 a pixel is 10/960 units, so screen y 0 lies 5 units above the
    // camera.
    const float unitsPerPixel = 2 * orthographicSize / h;
    return {position.x + (screen.x - static_cast<float>(pixelWidth) / 2) * unitsPerPixel,
            position.y - (screen.y - h / 2) * unitsPerPixel, position.z};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    const float h = static_cast<float>(pixelHeight > 0 ? pixelHeight : 1);
    const float pixelsPerUnit = orthographicSize > 0 ? h / (2 * orthographicSize) : 0;
    return {static_cast<float>(pixelWidth) / 2 + (world.x - position.x) * pixelsPerUnit,
            h / 2 - (world.y - position.y) * pixelsPerUnit};
}

Rect Camera::ViewBounds() const {
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    return {{position.x - halfWidth, position.y - halfHeight},
            {position.x + halfWidth, position.y + halfHeight}};
}
