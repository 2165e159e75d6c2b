#pragma once
// The one entry point the platform layer (window or headless script driver) calls:
//
//     Input::Push...(...);           // events since the last frame
//     Engine::Frame(realSeconds);    // runs one frame of the active scene
//     draw Engine::ActiveScene()->world() and ->canvas()
//
// Frame order: time → input (the interface first) → Start/Update of every component → due
// timers → routines → interface animations → trigger contacts → removal of destroyed objects →
// scene loading step / switch → layout of the interface for drawing.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneLoading.h"

namespace Engine {

// A scene is made by steps run one per frame while it loads in the background (or all at once
// by LoadScene). Each step adds components, widgets and map objects to the scene being built.
using SceneBuildStep = std::function<void(Scene&)>;
using SceneRecipe = std::function<std::vector<SceneBuildStep>()>;

void RegisterScene(std::string name, SceneRecipe recipe);

// Switches to the named scene at the end of this frame, built in one go. Unknown names are
// logged and ignored.
void LoadScene(std::string_view name);
// Builds the named scene one step per frame; once built it replaces the active scene at the end
// of the next frame. nullptr (logged) for an unknown name or while another load runs.
std::shared_ptr<const AsyncOperation> LoadSceneAsync(std::string_view name);

// Replaces the active scene with an empty one at once (tests, the app's first scene). It starts
// at the next Frame, so what is added before that is awoken then, in order.
Scene& NewScene(std::string name);
Scene* ActiveScene();

void Frame(float realDeltaSeconds);
// A frame that nobody sees: the same steps but no input and no layout of the interface, which
// is most of a frame's cost. For runs that play the game faster than it could be watched; a
// Frame before anything reads the interface lays it out again.
void Step(float realDeltaSeconds);

void ApplicationPause(bool paused);
void ApplicationQuit();

// Window size in pixels; the interface and the camera follow it. Default 540×960.
void SetScreenSize(int width, int height);
int screenWidth();
int screenHeight();

// Drops every scene, recipe, input and time state (tests).
void Reset();

}  // namespace Engine
