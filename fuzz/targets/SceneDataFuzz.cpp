// One scene file of the game scene replaced by any bytes (the first byte picks which): reading
// the scene data reports problems naming file and key, never crashes.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/targets/FuzzTargets.h"
#include "session/GameSceneData.h"

namespace fs = std::filesystem;

namespace {

struct SceneFile {
    fs::path path;
    std::string shipped;
};

std::vector<SceneFile>& SceneFiles() {
    static std::vector<SceneFile> files;
    return files;
}

fs::path Root() {
    return FuzzSupport::ScratchFolder() / "scene-assets";
}

void Write(const fs::path& file, const char* bytes, std::size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes, static_cast<std::streamsize>(size));
}

}  // namespace

namespace FuzzTargetsOf {

// A copy of the shipped scene files beside links to the rest of the shipped assets.
void PrepareSceneData() {
    FuzzSupport::InstallShippedContent();
    SceneFiles().clear();
    fs::remove_all(Root());
    const fs::path shipped = FuzzSupport::ShippedAssets();
    fs::create_directories(Root() / "scenes" / GameSceneData::scene);
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), Root() / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(shipped / "scenes" / GameSceneData::scene)) {
        std::ifstream in(entry.path(), std::ios::binary);
        SceneFile file{Root() / "scenes" / GameSceneData::scene / entry.path().filename(),
                       {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}};
        Write(file.path, file.shipped.data(), file.shipped.size());
        SceneFiles().push_back(std::move(file));
    }
    if (SceneFiles().empty()) FuzzSupport::Broken("no shipped scene files");
    // The first byte of a seed names the same file on every machine.
    std::sort(SceneFiles().begin(), SceneFiles().end(),
              [](const SceneFile& a, const SceneFile& b) { return a.path < b.path; });
}

void SceneData(const uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const SceneFile& file = SceneFiles()[data[0] % SceneFiles().size()];
    Write(file.path, reinterpret_cast<const char*>(data + 1), size - 1);
    GameSceneData::Load(Root());
    Write(file.path, file.shipped.data(), file.shipped.size());
}

}  // namespace FuzzTargetsOf
