#pragma once
// Switches its map object off a while after it is switched on (short-lived labels).
#include "platform/engine/Component.h"

class DisableAfter : public Component {
public:
    float time = 2.5f;  // seconds

    // Shows the object again and starts its time anew.
    void Reenable();

    void OnEnable() override;
    void OnDisable() override;
};
