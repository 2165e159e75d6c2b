#pragma once
// Moves its map object along a path: straight at a steady speed, or easing in by a fraction of
// the distance left each frame. Reaching a point (within maxDistance) moves the path on.
#include "platform/engine/Component.h"
#include "world/MovementSystem.h"

enum class MovementType { moveing = 0, lerping = 1 };

class FollowPath : public Component {
public:
    MovementSystem* myPath = nullptr;
    MovementType type = MovementType::moveing;
    float speed = 1;
    float maxDistance = 0.1f;  // arrival distance
    PathPointSequence pointInPath;

    void Start() override;
    void Update(float dt) override;
};
