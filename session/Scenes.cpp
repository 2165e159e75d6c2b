/*
 * Tells the engine how to build each scene; the game scene's lambda keeps its own copy of
 * assetsDir because it may run after Register has returned.
 */
#include "session/Scenes.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "session/GameScene.h"
#include "session/UILoadingManager.h"

namespace Scenes {

void Register(const std::filesystem::path& assetsDir) {
    Engine::RegisterScene(loading, [] {
        return std::vector<Engine::SceneBuildStep>{[](Scene& scene) { scene.Add<UILoadingManager>(); }};
    });
    Engine::RegisterScene(game, [assetsDir] { return GameScene::Steps(assetsDir); });
}

}  // namespace Scenes
