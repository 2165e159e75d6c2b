#pragma once
// The base of every screen and map behaviour. A Scene owns its components and calls them in
// creation order:
//   Awake, then OnEnable (when enabled) — when the component is added to a started scene, or
//     when its scene starts;
//   Start — once, before its first Update;
//   Update(dt) — every frame while enabled (and its world object, if any, is active);
//   OnApplicationPause(paused), OnApplicationQuit — from the app;
//   OnTriggerEnter2D / OnTriggerExit2D — when a collider of its world object starts or stops
//     overlapping another (see World).
// Timers and routines belong to the component and end with it; they keep running while the
// component is disabled.
#include <functional>

#include "platform/engine/Routine.h"

class Scene;
class WorldObject;
class Collider2D;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

    bool enabled() const { return enabled_; }
    // Calls OnEnable / OnDisable when the flag changes on an awoken component.
    void SetEnabled(bool value);

    Scene& scene() const { return *scene_; }
    // The map object this component sits on; nullptr for screen components.
    WorldObject* gameObject() const { return gameObject_; }

    // Calls fn once, delay seconds of game time from now.
    void Invoke(std::function<void()> fn, float delay);
    // Calls fn delay seconds from now, then every period seconds. A long frame calls it as many
    // times as it fell due; a period under a millisecond calls it once per frame.
    void InvokeRepeating(std::function<void()> fn, float delay, float period);
    // Cancels every pending Invoke / InvokeRepeating of this component.
    void CancelInvoke();
    bool IsInvoking() const;

    // Runs routine up to its first wait, then lets the scene resume it between frames.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

private:
    friend class Scene;
    Scene* scene_ = nullptr;
    WorldObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};
