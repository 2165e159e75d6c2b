/*
 * Holds the table that ties each target name to its prepare and run functions, along with the
 * helpers the targets share. A caller finds a target by name, calls prepare once and then run for
 * each input. Helpers that meet an unusable setup end the process through Broken.
 */
#include "fuzz/targets/FuzzTargets.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "state/ContentCatalogue.h"
#include "state/content/ContentChecker.h"

namespace {

// Stands in for targets without setup, so callers can call prepare without a null check.
void Nothing() {}

}  // namespace

const std::vector<FuzzTarget>& FuzzTargets() {
    // Static, so the pointers that FindFuzzTarget returns into it stay valid.
    static const std::vector<FuzzTarget> targets{
        {"content", FuzzTargetsOf::PrepareContent, FuzzTargetsOf::Content},
        {"scene_data", FuzzTargetsOf::PrepareSceneData, FuzzTargetsOf::SceneData},
        {"language_file", Nothing, FuzzTargetsOf::LanguageFile},
        {"script", Nothing, FuzzTargetsOf::Script},
        {"store_values", FuzzTargetsOf::PrepareStoreValues, FuzzTargetsOf::StoreValues},
        {"save_code", Nothing, FuzzTargetsOf::SaveCode},
    };
    return targets;
}

const FuzzTarget* FindFuzzTarget(std::string_view name) {
    for (const FuzzTarget& target : FuzzTargets())
        if (name == target.name) return &target;
    return nullptr;
}

namespace FuzzSupport {

std::filesystem::path ShippedAssets() {
    return DUSTMERE_SHIPPED_ASSETS;
}

// Made once per process and removed at exit; never destroyed, so the exit handler can still use it.
const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path* folder = [] {
        auto* root = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                               ("dustmere-fuzz-" + std::to_string(getpid())));
        std::filesystem::create_directories(*root);
        std::atexit([] {
            // The overload with an error code keeps a failed removal from throwing inside the exit
            // handler.
            std::error_code ignored;
            std::filesystem::remove_all(ScratchFolder(), ignored);
        });
        return root;
    }();
    return *folder;
}

void InstallShippedContent() {
    LoadedContent loaded = LoadCheckedContent(ShippedAssets());
    if (!loaded.problems.empty()) {
        std::fprintf(stderr, "%s\n", loaded.problems.front().Line().c_str());
        Broken("the shipped content does not load");
    }
    InstallContent(std::move(loaded.content));
}

void Broken(const char* what) {
    std::fprintf(stderr, "fuzz target: %s\n", what);
    // Abort runs no exit handlers, so the scratch folder stays on disk after a failure.
    std::abort();
}

}  // namespace FuzzSupport
