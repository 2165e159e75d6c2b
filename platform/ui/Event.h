#pragma once
// A widget event (a click, a value change). Listeners bound in the scene (the scene's own
// wiring) are kept apart from listeners added at run time: RemoveAllListeners drops only the
// run-time ones, so SetListener can rebind a handler every frame without losing the scene's.
// Copying an event (a cloned widget) copies the scene listeners only.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& other) : scene_(other.scene_) {}
    Event& operator=(const Event& other) {
        scene_ = other.scene_;
        runTime_.clear();
        return *this;
    }

    void AddListener(Handler handler) { runTime_.push_back(std::move(handler)); }
    void RemoveAllListeners() { runTime_.clear(); }
    void AddSceneListener(Handler handler) { scene_.push_back(std::move(handler)); }

    // Scene listeners first, then run-time ones, each in the order added. A handler may rebind
    // or destroy the event's widget: the call works on a copy of the lists.
    void Invoke(Args... args) const {
        auto scene = scene_;
        auto runTime = runTime_;
        for (auto& h : scene) h(args...);
        for (auto& h : runTime) h(args...);
    }

    std::size_t SceneListenerCount() const { return scene_.size(); }
    std::size_t RunTimeListenerCount() const { return runTime_.size(); }

private:
    std::vector<Handler> scene_;
    std::vector<Handler> runTime_;
};
