#include "app/GameApp.h"

#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/DataDir.h"
#include "app/ScriptRunner.h"
#include "platform/assets/AssetPaths.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/Desktop.h"
#include "platform/services/DesktopLocalNotifications.h"
#include "platform/services/SystemLanguage.h"
#include "session/Scenes.h"
#include "state/StoreOpening.h"
#include "ui/GameSaving.h"

namespace {
int Fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}
}  // namespace

int RunGame(const LaunchOptions& options) {
    // The script first: a typo in it should not cost a start of the game.
    ScriptParse script;
    if (!options.scriptFile.empty()) {
        script = LoadScript(options.scriptFile);
        if (!script.error.empty()) return Fail(script.error);
    }

    std::filesystem::path assets = options.assetsDir;
    if (assets.empty()) {
        const AssetsFolder found = DefaultAssetsFolder();
        if (found.path.empty()) return Fail(found.error);
        assets = found.path;
    }

    const DataDirResult dataDir =
        ResolveDataDir(options.dataDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (dataDir.path.empty()) return Fail(dataDir.error);
    const Global::StoreOpening store = Global::OpenStore(dataDir.path);
    if (!store.opened) return Fail(store.message);  // playing on would lose the progress
    if (!store.message.empty()) std::fprintf(stderr, "%s\n", store.message.c_str());
    GameSaving::SetMovedAsideSave(store.movedAside);

    if (!options.systemLanguage.empty()) SetSystemLanguage(options.systemLanguage);
    Random::Seed(options.seed ? static_cast<std::uint32_t>(*options.seed) : std::random_device{}());

    DesktopOptions desktopOptions;
    desktopOptions.width = options.width;
    desktopOptions.height = options.height;
    desktopOptions.headless = options.headless;
    desktopOptions.assetsDir = assets.string();
    std::string error;
    std::unique_ptr<Desktop> desktop = Desktop::Open(desktopOptions, error);
    if (!desktop) {
        Global::CloseStore();
        return Fail(error);
    }

    // A script moves the game's clock, which a desktop timer would not follow: scripted runs keep
    // push messages in the game.
    InstallLocalNotificationService(std::make_unique<DesktopLocalNotifications>(
        options.scriptFile.empty() ? DesktopNotificationTools::Find() : DesktopNotificationTools{},
        RunWithoutShell, [] { return &Global::Preferences(); }));

    desktop->SyncScreenSize();
    Scenes::Register(assets);
    Engine::LoadScene(Scenes::loading);

    int exitCode = 0;
    if (options.scriptFile.empty()) {
        desktop->RunRealTime();
    } else {
        ScriptRunner runner(options.scriptFile, desktop.get());
        exitCode = runner.Run(script.commands);
        if (exitCode != 0) std::fprintf(stderr, "%s\n", runner.error().c_str());
    }
    // The scenes go before the window: their widgets and sounds refer to it.
    Engine::Reset();
    desktop.reset();
    Global::CloseStore();
    // The failure itself was logged as it happened.
    if (!GameSaving::LastSaveSucceeded() && exitCode == 0) exitCode = 1;
    return exitCode;
}
