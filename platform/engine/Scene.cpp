/*
 * Carries a scene's components through their life: each is adopted, awoken, started, updated and
 * at last destroyed, along with the timers and routines it owns. Destroy and the cancel and stop
 * calls only set flags; the deleting happens later, in RunInvokes, RunRoutines and
 * RemoveDestroyed, so code that is still running keeps its memory. Components, timers and routines
 * are held by unique_ptr, so references to them survive a vector growing during a callback. Due
 * times are compared with Time::timeAsDouble and Time::frameCount, which have to be current before
 * the scene is run.
 */
#include "platform/engine/Scene.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Time.h"

struct Scene::Timer {
    unsigned long long id = 0;
    Component* owner = nullptr;
    std::function<void()> fn;
    double due = 0;
    double period = 0;
    bool repeating = false;
    long long lastFiredFrame = -1;
    bool cancelled = false;
};

struct Scene::RunningRoutine {
    RoutineId id = 0;
    Component* owner = nullptr;
    Routine::Handle handle;
    // Set while the coroutine is on the call stack; destroying it then would be undefined
    // behaviour.
    bool running = false;
    bool stopped = false;
};

namespace {
// Frame times are floats summed in double; a wait that lands within this of its end is over.
constexpr double timeTolerance = 1e-6;
// Repeats shorter than this fire once per frame instead of catching up call by call.
constexpr double minimumPeriod = 1e-3;
}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    // Handles free nothing by themselves, and a coroutine's locals may refer to components, so the
    // coroutines go while the components still exist.
    DestroyRoutineHandles();
    timers_.clear();
    // Components go in reverse creation order, so later ones may still use earlier ones.
    while (!components_.empty()) components_.pop_back();
}

void Scene::DestroyRoutineHandles() {
    for (auto& r : routines_)
        if (r->handle) {
            r->handle.destroy();
            r->handle = {};
        }
    routines_.clear();
}

void Scene::Adopt(std::unique_ptr<Component> component, WorldObject* object) {
    component->scene_ = this;
    component->gameObject_ = object;
    Component& c = *component;
    components_.push_back(std::move(component));
    if (started_) Awaken(c);
}

void Scene::Awaken(Component& c) {
    if (c.awoken_ || c.destroyed_) return;
    // Set first, so that StartScene's loop skips a component already awoken through Adopt. Awake
    // may disable or destroy the component, hence the second look at both flags.
    c.awoken_ = true;
    c.Awake();
    if (c.enabled_ && !c.destroyed_) c.OnEnable();
}

bool Scene::IsLive(const Component& c) const {
    if (c.destroyed_ || !c.awoken_ || !c.enabled_) return false;
    return !c.gameObject_ || (c.gameObject_->activeInHierarchy() && !c.gameObject_->destroyed());
}

void Scene::StartScene() {
    started_ = true;
    // By index: an Awake may add components, which are awoken as they are added.
    for (std::size_t i = 0; i < components_.size(); ++i) Awaken(*components_[i]);
}

void Scene::Destroy(Component& component) {
    if (component.destroyed_) return;
    component.destroyed_ = true;
    CancelTimers(component);
    StopRoutines(component);
    pendingDestroy_ = true;
}

void Scene::RunUpdates(float dt) {
    // Components added during this pass wait for the next frame.
    const std::size_t count = components_.size();
    // The Starts of this pass come before its first Update, so an Update can count on what others
    // set up in Start. A component that only becomes live during the second loop waits for the
    // next frame, because started_ is still false.
    for (std::size_t i = 0; i < count; ++i) {
        Component& c = *components_[i];
        if (IsLive(c) && !c.started_) {
            c.started_ = true;
            c.Start();
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        Component& c = *components_[i];
        if (IsLive(c) && c.started_) c.Update(dt);
    }
}

void Scene::AddTimer(Component& owner, std::function<void()> fn, float delay, float period, bool repeating) {
    if (owner.destroyed_) return;
    auto timer = std::make_unique<Timer>();
    timer->id = nextId_++;
    timer->owner = &owner;
    timer->fn = std::move(fn);
    // Negative and NaN delays become 0: due at once, but fired only by a RunInvokes pass that
    // began after this call.
    timer->due = Time::timeAsDouble + (std::isnan(delay) ? 0 : std::max(0.0f, delay));
    // A NaN, zero or negative period ends up below minimumPeriod, so the call repeats once per
    // frame.
    timer->period = std::isnan(period) ? 0 : period;
    timer->repeating = repeating;
    timers_.push_back(std::move(timer));
}

void Scene::CancelTimers(const Component& owner) {
    for (auto& t : timers_)
        if (t->owner == &owner) t->cancelled = true;
}

bool Scene::HasTimers(const Component& owner) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const auto& t) { return t->owner == &owner && !t->cancelled; });
}

void Scene::RunInvokes() {
    const double now = Time::timeAsDouble + timeTolerance;
    const unsigned long long firstNewId = nextId_;  // calls added while firing wait for the next frame
    // Fire in the order the calls fell due, earliest first; a repeating call that fell due
    // several times in a long frame fires each time, interleaved with the others.
    for (;;) {
        Timer* next = nullptr;
        for (auto& t : timers_) {
            if (t->cancelled || t->id >= firstNewId || t->due > now) continue;
            if (t->lastFiredFrame == Time::frameCount) continue;  // a too-short period: once a frame
            if (!next || t->due < next->due || (t->due == next->due && t->id < next->id)) next = t.get();
        }
        if (!next) break;
        // With period 0.5, due 1.0 and now 2.1, a timer fires for 1.0, 1.5 and 2.0 and is left due
        // at 2.5. A one-shot is marked cancelled before its function runs, so HasTimers no longer
        // counts it there.
        if (!next->repeating) {
            next->cancelled = true;
        } else if (next->period >= minimumPeriod) {
            next->due += next->period;
        } else {
            // due stays in the past, so without this mark the loop would pick the timer again and
            // never end.
            next->lastFiredFrame = Time::frameCount;
        }
        auto fn = next->fn;  // the call may cancel or add timers
        fn();
    }
    std::erase_if(timers_, [](const auto& t) { return t->cancelled; });
}

RoutineId Scene::AddRoutine(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    // Release has emptied the Routine, so a refused coroutine has to be destroyed here.
    if (!handle || owner.destroyed_) {
        if (handle) handle.destroy();
        return 0;
    }
    auto entry = std::make_unique<RunningRoutine>();
    entry->id = nextId_++;
    entry->owner = &owner;
    entry->handle = handle;
    RunningRoutine* raw = entry.get();
    routines_.push_back(std::move(entry));
    // Runs at once up to its first wait.
    raw->running = true;
    handle.resume();
    raw->running = false;
    return raw->id;
}

void Scene::StopRoutine(const Component& owner, RoutineId id) {
    for (auto& r : routines_)
        if (r->id == id && r->owner == &owner) r->stopped = true;
}

void Scene::StopRoutines(const Component& owner) {
    for (auto& r : routines_)
        if (r->owner == &owner) r->stopped = true;
}

void Scene::RunRoutines() {
    const double now = Time::timeAsDouble + timeTolerance;
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RunningRoutine& r = *routines_[i];
        if (r.stopped || !r.handle || r.handle.done()) continue;
        const auto& promise = r.handle.promise();
        // A wait of 0.5 s begun at 10.0 ends at 10.5; now includes the tolerance, so a frame at
        // 10.4999995 already resumes it.
        if (promise.earliestFrame > Time::frameCount || promise.wakeTime > now) continue;
        r.running = true;
        r.handle.resume();
        r.running = false;
    }
    // Finished and stopped routines are destroyed only here, never while they run.
    std::erase_if(routines_, [](const std::unique_ptr<RunningRoutine>& r) {
        if (r->running) return false;
        if (!r->stopped && r->handle && !r->handle.done()) return false;
        if (r->handle) r->handle.destroy();
        return true;
    });
}

void Scene::RunTriggerContacts() {
    for (const TriggerContact& contact : world_.UpdateTriggerContacts()) {
        const std::size_t count = components_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component& c = *components_[i];
            // IsLive is not asked: components on an inactive object are told of the contact too.
            // If both colliders are on one object, the second test below wins and the component
            // gets contact.a.
            if (c.destroyed_ || !c.awoken_ || !c.enabled_ || !c.gameObject_) continue;
            Collider2D* other = nullptr;
            if (c.gameObject_ == &contact.a->gameObject()) other = contact.b;
            if (c.gameObject_ == &contact.b->gameObject()) other = contact.a;
            if (!other) continue;
            if (contact.entered) {
                c.OnTriggerEnter2D(*other);
            } else {
                c.OnTriggerExit2D(*other);
            }
        }
    }
}

void Scene::RemoveDestroyed() {
    for (WorldObject* gone : world_.DestroyedObjects())
        for (auto& c : components_)
            if (c->gameObject_ == gone) Destroy(*c);
    if (pendingDestroy_) {
        pendingDestroy_ = false;
        // Timers and routines go before components because they refer to their owners, and the
        // world drops its objects last because components hold raw pointers to them.
        std::erase_if(timers_, [](const auto& t) { return t->cancelled; });
        std::erase_if(routines_, [](const std::unique_ptr<RunningRoutine>& r) {
            if (!r->stopped || r->running) return false;
            if (r->handle) r->handle.destroy();
            return true;
        });
        std::erase_if(components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
    }
    world_.RemoveDestroyed();
}

void Scene::SendApplicationPause(bool paused) {
    // By index, since a handler may add components; one added to a started scene is awoken at once
    // and gets the call too.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroyed_ && components_[i]->awoken_)
            components_[i]->OnApplicationPause(paused);
}

void Scene::SendApplicationQuit() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroyed_ && components_[i]->awoken_) components_[i]->OnApplicationQuit();
}
