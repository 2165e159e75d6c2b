#pragma once
// The game scene's data: every screen component of the game scene reads its file under
// assets/scenes/game/ here, once at start-up after the content is installed, so that a bad
// name stops the start with a clear line instead of surfacing mid-game.
#include <filesystem>

#include "state/content/ContentProblem.h"

namespace GameSceneData {

inline constexpr const char* scene = "game";

// Reads and keeps the data of every game-scene component; the problems, empty when all is well.
ContentProblems Load(const std::filesystem::path& assetsDir);

// Every component's data back to its built-in values. The data points into the installed content,
// so whoever replaces the content clears it too (Load starts with it).
void Reset();

}  // namespace GameSceneData
