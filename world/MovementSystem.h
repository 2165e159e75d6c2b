#pragma once
// A path on the map: points walked in order, back and forth or round in a loop. The point being
// walked to is kept in the path itself, so every follower of one path shares its progress: an
// arrival of any of them moves all of them on.
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/base/Math.h"

enum class PathTypes { lener = 0, loop = 1 };  // lener: back and forth

class MovementSystem;

// The endless sequence of a path's points, as a follower walks it.
class PathPointSequence {
public:
    PathPointSequence() = default;
    explicit PathPointSequence(MovementSystem& path) : path(&path) {}

    // The first call gives the point the path is walking to; each later call advances the path.
    // False for a path without points (the sequence ends).
    bool MoveNext();
    std::optional<Vec2> Current() const { return current; }

private:
    MovementSystem* path = nullptr;
    bool started = false;
    std::optional<Vec2> current;
};

class MovementSystem : public Component {
public:
    std::vector<Vec2> pathElements;  // world points
    PathTypes pathType = PathTypes::lener;
    int moveingTo = 0;
    int movementDirection = 1;

    PathPointSequence GetNextPathPoint() { return PathPointSequence(*this); }

    // The point at moveingTo; none for a path without points.
    std::optional<Vec2> TargetPoint() const;
    // Moves moveingTo on by the path's rule; a path of one point stays on it.
    void Advance();
};
