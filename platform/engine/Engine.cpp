/*
 * Runs the frame loop around one active scene and at most one scene being loaded, both held in a
 * single static state. A load request looks up a recipe and parks a SceneLoader; the end of each
 * frame advances it and, once it is built, swaps the new scene in. Frame and Step share the same
 * loop, but Step leaves out input and layout.
 */
#include "platform/engine/Engine.h"

#include <map>

#include "platform/base/Input.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"

// Builds a scene step by step in the background and hands it over when done.
class SceneLoader {
public:
    SceneLoader(std::string name, std::vector<Engine::SceneBuildStep> steps)
        : scene_(std::make_unique<Scene>(std::move(name))),
          steps_(std::move(steps)),
          operation_(std::make_shared<AsyncOperation>()) {}

    std::shared_ptr<const AsyncOperation> operation() const { return operation_; }
    bool built() const { return next_ >= steps_.size(); }

    void RunStep() {
        if (built()) return;
        // With four steps the progress reads 0.225, 0.45, 0.675 and 0.9 as they complete.
        steps_[next_++](*scene_);
        // Common engines report at most 0.9 until the scene is activated.
        operation_->progress_ = 0.9f * static_cast<float>(next_) / static_cast<float>(steps_.size());
    }
    void RunAll() {
        while (!built()) RunStep();
        // Set explicitly because a recipe without steps never enters the loop.
        operation_->progress_ = 0.9f;
    }
    // Gives the scene away, so it can be called only once per loader. The operation is shared and
    // can still be read by its holders after the loader is gone.
    std::unique_ptr<Scene> Finish() {
        operation_->progress_ = 1;
        operation_->isDone_ = true;
        return std::move(scene_);
    }

private:
    std::unique_ptr<Scene> scene_;
    std::vector<Engine::SceneBuildStep> steps_;
    std::size_t next_ = 0;
    std::shared_ptr<AsyncOperation> operation_;
};

namespace {
struct EngineState {
    // The transparent comparator lets a string_view be looked up without building a string.
    std::map<std::string, Engine::SceneRecipe, std::less<>> recipes;
    std::unique_ptr<Scene> active;
    std::unique_ptr<SceneLoader> loading;
    bool loadInOneGo = false;
    int width = 540;
    int height = 960;
};

EngineState& E() {
    static EngineState state;
    return state;
}

// Calls the recipe right away to get the list of steps, but runs none of them. An unknown name is
// logged and gives nullptr, which callers must check.
std::unique_ptr<SceneLoader> MakeLoader(std::string_view name) {
    auto it = E().recipes.find(name);
    if (it == E().recipes.end()) {
        Log::Error("no scene named \"" + std::string(name) + "\"");
        return nullptr;
    }
    return std::make_unique<SceneLoader>(std::string(name), it->second());
}

void Activate(std::unique_ptr<Scene> scene) {
    E().active.reset();  // the old scene, its timers and routines end first
    E().active = std::move(scene);
    E().active->world().camera.pixelWidth = E().width;
    E().active->world().camera.pixelHeight = E().height;
    // Camera size and layout are set before StartScene, so components starting up already find the
    // current screen dimensions.
    E().active->canvas().Layout(E().width, E().height);
    E().active->StartScene();
}

void StepLoading() {
    EngineState& e = E();
    if (!e.loading) return;
    if (e.loadInOneGo) {
        e.loading->RunAll();
    } else if (!e.loading->built()) {
        e.loading->RunStep();
        return;  // a frame passes between the last step and the switch, as the progress shows 0.9
    }
    // The loader leaves the shared state before activation. A component that asks for another
    // scene while this one starts then finds the slot free, and its request is not overwritten
    // afterwards.
    std::unique_ptr<SceneLoader> loader = std::move(e.loading);
    e.loadInOneGo = false;
    Activate(loader->Finish());
}
}  // namespace

namespace Engine {

void RegisterScene(std::string name, SceneRecipe recipe) {
    E().recipes[std::move(name)] = std::move(recipe);
}

void LoadScene(std::string_view name) {
    auto loader = MakeLoader(name);
    if (!loader) return;
    // Only queues the load, replacing any pending one. The switch waits for StepLoading at the end
    // of a frame, so a component can call this from its own Update without its scene being
    // destroyed under it.
    E().loading = std::move(loader);
    E().loadInOneGo = true;
}

std::shared_ptr<const AsyncOperation> LoadSceneAsync(std::string_view name) {
    if (E().loading) {
        Log::Error("a scene is already loading; \"" + std::string(name) + "\" is not loaded");
        return nullptr;
    }
    auto loader = MakeLoader(name);
    if (!loader) return nullptr;
    auto operation = loader->operation();
    E().loading = std::move(loader);
    E().loadInOneGo = false;
    return operation;
}

// Unlike LoadScene, this destroys the active scene at once and drops any pending load. The new
// scene is returned unstarted, so the caller can fill it before the next frame starts it.
Scene& NewScene(std::string name) {
    E().loading.reset();
    E().active.reset();
    E().active = std::make_unique<Scene>(std::move(name));
    E().active->world().camera.pixelWidth = E().width;
    E().active->world().camera.pixelHeight = E().height;
    E().active->canvas().Layout(E().width, E().height);
    return *E().active;
}

Scene* ActiveScene() {
    return E().active.get();
}

namespace {

// When seen is false the input queue is not drained, so events pushed meanwhile wait for the next
// seen frame.
void RunFrame(float realDeltaSeconds, bool seen) {
    Time::Advance(realDeltaSeconds);
    Scene* scene = E().active.get();
    if (scene && !scene->started()) scene->StartScene();

    if (seen) {
        // Laid out again first: what changed between frames must be where the pointer finds it.
        if (scene) scene->canvas().Layout(E().width, E().height);
        std::vector<InputEvent> events = Input::BeginFrame();
        for (const InputEvent& event : events) {
            const bool used = scene && scene->canvas().HandleInput(event);
            Input::Apply(event, used);
        }
    }

    if (scene) {
        scene->RunUpdates(Time::deltaTime);
        scene->RunInvokes();
        scene->RunRoutines();
        scene->canvas().TickAnimations(Time::deltaTime);
        scene->RunTriggerContacts();
        // Removal comes after every pass over the scene, and before StepLoading may replace it.
        scene->RemoveDestroyed();
    }
    StepLoading();
    // The active scene is fetched again because StepLoading may have destroyed the one that scene
    // points to.
    if (Scene* current = E().active.get(); current && seen) current->canvas().Layout(E().width, E().height);
}

}  // namespace

void Frame(float realDeltaSeconds) {
    RunFrame(realDeltaSeconds, true);
}

void Step(float realDeltaSeconds) {
    RunFrame(realDeltaSeconds, false);
}

void ApplicationPause(bool paused) {
    if (Scene* scene = E().active.get()) scene->SendApplicationPause(paused);
}

void ApplicationQuit() {
    if (Scene* scene = E().active.get()) scene->SendApplicationQuit();
}

void SetScreenSize(int width, int height) {
    // Sizes below 1 become 1, so the camera and layout never receive a zero or negative dimension.
    E().width = width > 0 ? width : 1;
    E().height = height > 0 ? height : 1;
    if (Scene* scene = E().active.get()) {
        scene->world().camera.pixelWidth = E().width;
        scene->world().camera.pixelHeight = E().height;
        scene->canvas().Layout(E().width, E().height);
    }
}

int screenWidth() {
    return E().width;
}
int screenHeight() {
    return E().height;
}

void Reset() {
    E().loading.reset();
    E().active.reset();
    // Also forgets the registered recipes and returns the screen to 540 by 960, so scenes must be
    // registered again before loading.
    E() = EngineState{};
    Input::Reset();
    Time::Reset();
}

}  // namespace Engine
