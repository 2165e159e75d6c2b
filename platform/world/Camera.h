#pragma once
// The orthographic map camera. Screen points are window pixels (origin top-left, y down); world
// points have y up. orthographicSize is half the visible height in world units.
#include "platform/base/Math.h"

class Camera {
public:
    Vec3 position{0, 0, -10};
    float orthographicSize = 5;

    // Pixel size of the view; Engine keeps it equal to the window.
    int pixelWidth = 540;
    int pixelHeight = 960;
    float aspect() const { return pixelHeight > 0 ? static_cast<float>(pixelWidth) / pixelHeight : 1; }

    // The world point under a screen point (z = the camera's z).
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    // The world rectangle in view.
    Rect ViewBounds() const;
};
