/*
 * Hides its object through a delayed call that enabling schedules and disabling cancels.
 */
#include "world/DisableAfter.h"

#include "platform/world/WorldObject.h"

void DisableAfter::Reenable() {
    // Cancels a hide still pending from an earlier call.
    SetEnabled(false);
    if (gameObject()) gameObject()->SetActive(true);
    SetEnabled(true);
}

void DisableAfter::OnEnable() {
    Invoke(
        [this] {
            if (gameObject()) gameObject()->SetActive(false);
            SetEnabled(false);
        },
        time);
}

void DisableAfter::OnDisable() {
    CancelInvoke();
}
