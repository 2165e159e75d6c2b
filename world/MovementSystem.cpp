/*
 * Hands a follower one point after another by stepping an index along the path, back and forth or
 * round.
 */
#include "world/MovementSystem.h"

bool PathPointSequence::MoveNext() {
    if (!path) return false;
    if (started) path->Advance();
    started = true;
    current = path->TargetPoint();
    return current.has_value();
}

std::optional<Vec2> MovementSystem::TargetPoint() const {
    if (pathElements.empty()) return std::nullopt;
    const int count = static_cast<int>(pathElements.size());
    return pathElements[static_cast<size_t>(std::clamp(moveingTo, 0, count - 1))];
}

void MovementSystem::Advance() {
    const int count = static_cast<int>(pathElements.size());
    if (count <= 1) return;
    if (pathType == PathTypes::lener) {
        // The direction is set before the step, so with three points the index runs 0, 1, 2, 1, 0
        // and stays in range.
        if (moveingTo <= 0) movementDirection = 1;
        if (moveingTo >= count - 1) movementDirection = -1;
        moveingTo += movementDirection;
    } else {
        moveingTo += movementDirection;
        if (moveingTo >= count) moveingTo = 0;
        if (moveingTo < 0) moveingTo = count - 1;
    }
}
