#pragma once
// The steps that build the game scene, one per frame while it loads: the map, then the
// interface services. Later screens add their own steps.
#include <filesystem>
#include <vector>

#include "platform/engine/Engine.h"

class CameraExtended;
class UIBuild;
class UIGameHelper;
class UIMenu;
class UISettings;

namespace GameScene {

std::vector<Engine::SceneBuildStep> Steps(const std::filesystem::path& assetsDir);

// A tap on a building goes to the build screen, any other tap closes the menu's screens.
void ConnectMapTaps(CameraExtended& camera, UIBuild& build, UIMenu& menu);
// A new game takes the session's start resources and shows its chapter introduction.
void ConnectNewGameSession(UISettings& settings, UIGameHelper& helper);

}  // namespace GameScene
