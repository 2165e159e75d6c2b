#pragma once
// Turns a walking figure to face the way it goes: mirrored while it walks left.
#include "platform/engine/Component.h"
#include "platform/base/Math.h"

class WorkersAnimations : public Component {
public:
    Vec3 posStart;  // the position at the previous frame

    void Start() override;
    void Update(float dt) override;
};
