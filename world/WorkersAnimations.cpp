/*
 * Compares the figure's x with the previous frame's and turns it when the walking direction
 * changes.
 */
#include "world/WorkersAnimations.h"

#include "platform/world/WorldObject.h"

namespace {
constexpr float facingLeft = 180;
}

void WorkersAnimations::Start() {
    posStart = gameObject()->position;
}

void WorkersAnimations::Update(float) {
    WorldObject& figure = *gameObject();
    if (figure.position == posStart) return;
    // A purely vertical step meets neither test, so the facing stays.
    if (figure.position.x < posStart.x && figure.rotationY == 0) figure.rotationY = facingLeft;
    if (figure.position.x > posStart.x && figure.rotationY == facingLeft) figure.rotationY = 0;
    posStart = figure.position;
}
