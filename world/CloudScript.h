#pragma once
// A cloud drifting right across the sky: it starts just off the left of the view band at a
// random height and speed, and goes once it has left the band on the right.
#include "platform/engine/Component.h"

// Where and how fast clouds of one kind drift (scene data).
struct CloudSettings {
    float minSpeed = 0.2f;
    float maxSpeed = 0.5f;
    float minY = -5;
    float maxY = 5;
    float buffer = 2;  // world units beyond the band's edges where a cloud starts and goes
};

class CloudScript : public Component {
public:
    explicit CloudScript(const CloudSettings& settings)
        : minSpeed(settings.minSpeed),
          maxSpeed(settings.maxSpeed),
          minY(settings.minY),
          maxY(settings.maxY),
          buffer(settings.buffer) {}

    float minSpeed, maxSpeed, minY, maxY, buffer;
    float speed = 0;
    float camWidth = 0;  // half the visible width; the band is [-camWidth, camWidth] around x 0

    // Placed at once, so it never shows where it was made.
    void Awake() override;
    void Update(float dt) override;
};
