/*
 * Walks an object through the points that myPath hands out; Start puts it on the first point, and
 * Update steps towards the current one and asks for the next on arrival.
 */
#include "world/FollowPath.h"

#include "platform/base/Log.h"
#include "platform/world/WorldObject.h"

void FollowPath::Start() {
    if (!myPath) {
        Log::Info("Select Path");
        return;
    }
    pointInPath = myPath->GetNextPathPoint();
    if (!pointInPath.MoveNext()) {
        Log::Info("Need Points");
        return;
    }
    const Vec2 first = *pointInPath.Current();
    gameObject()->SetWorldPosition({first.x, first.y, gameObject()->worldPosition().z});
}

void FollowPath::Update(float dt) {
    const std::optional<Vec2> point = pointInPath.Current();
    if (!point) return;
    const Vec3 at = gameObject()->worldPosition();
    const Vec2 toPoint = *point - Vec2{at.x, at.y};
    const float distance = toPoint.Length();
    Vec2 step;
    if (type == MovementType::moveing) {
        const float reach = speed * dt;
        // Landing on the point when it is within reach prevents overshooting, and the test for 0
        // prevents a division by zero.
        step = distance <= reach || distance == 0 ? toPoint : toPoint * (reach / distance);
    } else {
        // Capped at 1 so a long frame cannot overshoot.
        step = toPoint * std::clamp(speed * dt, 0.0f, 1.0f);
    }
    const Vec2 now = Vec2{at.x, at.y} + step;
    gameObject()->SetWorldPosition({now.x, now.y, at.z});
    const Vec2 left = *point - now;
    if (left.x * left.x + left.y * left.y < maxDistance * maxDistance) pointInPath.MoveNext();
}
