#pragma once
// The two scenes of the app: the loading scene it opens with, and the game.
#include <filesystem>

namespace Scenes {

inline constexpr const char* loading = "Loading";
inline constexpr const char* game = "Game";

// Registers both with the engine. assetsDir holds sprites/: the map picture is looked up there,
// and without it the map is plain earth.
void Register(const std::filesystem::path& assetsDir);

}  // namespace Scenes
