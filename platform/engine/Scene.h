#pragma once
// A scene: its components (in creation order), its interface (Canvas) and its map (World), and
// the timers and routines of its components. Engine runs the active scene frame by frame.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Canvas.h"
#include "platform/world/World.h"

class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    Canvas& canvas() { return canvas_; }
    World& world() { return world_; }

    // Creates a component. On a started scene its Awake and OnEnable run at once, so fields it
    // needs there come through the constructor; otherwise they run when the scene starts.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Adopt(std::move(owned), nullptr);
        return component;
    }
    // Creates a component on a map object: it updates only while the object is active, gets its
    // trigger contacts and is destroyed with it.
    template <class T, class... Args>
    T& Attach(WorldObject& object, Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Adopt(std::move(owned), &object);
        return component;
    }
    // Removes a component at the end of the frame; its timers and routines stop at once.
    void Destroy(Component& component);

    // The first component of type T on the object, or on the object or its parents.
    template <class T>
    T* GetComponent(const WorldObject& object) const {
        for (const auto& c : components_)
            if (c->gameObject_ == &object && !c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent(const WorldObject& object) const;

    // The first live component of type T in the scene (screens reach each other this way).
    template <class T>
    T* FindComponent() const {
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    bool started() const { return started_; }

    // Engine side, in frame order.
    void StartScene();  // Awake and OnEnable of every component not yet awoken
    void RunUpdates(float dt);
    void RunInvokes();
    void RunRoutines();
    void RunTriggerContacts();
    void RemoveDestroyed();
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

private:
    friend class Component;
    struct Timer;
    struct RunningRoutine;

    void Adopt(std::unique_ptr<Component> component, WorldObject* object);
    void Awaken(Component& component);
    bool IsLive(const Component& component) const;
    void AddTimer(Component& owner, std::function<void()> fn, float delay, float period, bool repeating);
    void CancelTimers(const Component& owner);
    bool HasTimers(const Component& owner) const;
    RoutineId AddRoutine(Component& owner, Routine routine);
    void StopRoutine(const Component& owner, RoutineId id);
    void StopRoutines(const Component& owner);
    void DestroyRoutineHandles();

    std::string name_;
    Canvas canvas_;
    World world_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    unsigned long long nextId_ = 1;
    bool started_ = false;
    bool pendingDestroy_ = false;
};

template <class T>
T* Scene::GetComponentInParent(const WorldObject& object) const {
    for (const WorldObject* o = &object; o; o = o->parent())
        if (T* t = GetComponent<T>(*o)) return t;
    return nullptr;
}
