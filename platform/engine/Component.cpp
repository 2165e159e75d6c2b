/*
 * Keeps the enabled flag and its callbacks in step, and forwards timers and routines to the owning
 * scene with the component as their owner, so scene_ must be set before those calls.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Scene.h"

Component::~Component() = default;

void Component::SetEnabled(bool value) {
    if (value == enabled_) return;
    // Stored before the callback, so OnEnable and OnDisable see the new value. Before Awake or
    // after destruction, only the flag changes.
    enabled_ = value;
    if (!awoken_ || destroyed_) return;
    if (value) {
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::Invoke(std::function<void()> fn, float delay) {
    scene_->AddTimer(*this, std::move(fn), delay, 0, false);
}

void Component::InvokeRepeating(std::function<void()> fn, float delay, float period) {
    scene_->AddTimer(*this, std::move(fn), delay, period, true);
}

void Component::CancelInvoke() {
    scene_->CancelTimers(*this);
}

bool Component::IsInvoking() const {
    return scene_->HasTimers(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    return scene_->AddRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    scene_->StopRoutine(*this, id);
}

void Component::StopAllRoutines() {
    scene_->StopRoutines(*this);
}
