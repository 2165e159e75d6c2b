/*
 * Builds the game scene from a list of steps that the engine runs in order. The steps share no
 * variables: a component made in one step is found again through the scene in a later one, so a
 * step has to come after those that add what it looks up. Within a step, a component is added
 * before the ones that take it in their constructor. The order also sets what lies on top, with
 * widgets added later covering earlier ones. Two helpers join components through callbacks, so
 * that the camera and the settings need not know the screens behind them.
 */
#include "session/GameScene.h"

#include "buildings/UIBonuses.h"
#include "buildings/UIBuild.h"
#include "economy/UIInstruments.h"
#include "economy/UIResourceTrade.h"
#include "economy/UIResources.h"
#include "heroes/UIPeoples.h"
#include "platform/engine/Scene.h"
#include "quests/UIChapterEnd.h"
#include "quests/UIQuestGuide.h"
#include "quests/UIQuestInfo.h"
#include "quests/UIQuestTracker.h"
#include "quests/UIQuests.h"
#include "research/UIResearch.h"
#include "rewards/GameADS.h"
#include "rewards/UIBoosts.h"
#include "rewards/UIFortune.h"
#include "rewards/UIShop.h"
#include "session/PlayerHooksInstaller.h"
#include "session/Scenes.h"
#include "session/UIGameHelper.h"
#include "ui/DialogQueue.h"
#include "ui/PushMessagesSystem.h"
#include "ui/ScreenStyle.h"
#include "ui/UIAudio.h"
#include "ui/UIInfo.h"
#include "ui/UILanguages.h"
#include "ui/UIMenu.h"
#include "ui/UINotifications.h"
#include "ui/UIRateUs.h"
#include "ui/UIResourceTracked.h"
#include "ui/UIRewardFeedback.h"
#include "ui/UISaves.h"
#include "ui/UISettings.h"
#include "ui/UITown.h"
#include "world/Building.h"
#include "world/CameraExtended.h"
#include "world/Map.h"
#include "world/MapMotion.h"

namespace GameScene {

namespace {
// The path is relative to the sprites folder, which is where Steps looks for the file. The map's
// renderer keeps a pointer to this object, so it has to outlive the scene.
const Sprite mapBackground{"map/background.png"};
const Color earth{0.55f, 0.43f, 0.29f, 1};

// Without the picture the renderer gets no sprite and takes the earth colour instead. Size,
// sorting order and camera are the same either way, so the rest of the scene doesn't depend on the
// picture being there.
void BuildMap(Scene& scene, bool hasPicture) {
    World& world = scene.world();
    WorldObject& map = world.Create("map");
    SpriteRenderer& renderer = map.spriteRenderer.emplace();
    renderer.sprite = hasPicture ? &mapBackground : nullptr;
    renderer.color = hasPicture ? ScreenStyle::untinted : earth;
    renderer.size = {Map::size, Map::size};
    renderer.sortingOrder = -100;  // under everything on the map
    world.camera.position = {0, 0, -10};
    world.camera.orthographicSize = Map::cameraSize;
}
}  // namespace

// Both callbacks hold references, so the build screen and the menu must live as long as the camera
// can report taps. The building callback hands OpenFromMap's result back to the camera.
void ConnectMapTaps(CameraExtended& camera, UIBuild& build, UIMenu& menu) {
    camera.taps.building = [&build](const ScriptableBuilding& building, int32_t level) {
        return build.OpenFromMap(building, level);
    };
    camera.taps.elsewhere = [&menu] { menu.CloseAllScreens(); };
}

// The helper is read when a callback runs, not when it is connected, so later changes to its start
// resources are seen. It is held by reference and must outlive the settings' use of these
// callbacks.
void ConnectNewGameSession(UISettings& settings, UIGameHelper& helper) {
    settings.session.startResources = [&helper] { return helper.resourcesListOnStart; };
    settings.session.showChapter = [&helper] { helper.ShowChapter(); };
    settings.session.chapterWaiting = [&helper] { return helper.ChapterWaiting(); };
}

// Nothing is built here: the steps run after this function has returned. That is why they capture
// the picture flag and the assets path by value and not by reference.
std::vector<Engine::SceneBuildStep> Steps(const std::filesystem::path& assetsDir) {
    const bool hasPicture = std::filesystem::exists(assetsDir / "sprites" / mapBackground.path);
    return {
        [hasPicture](Scene& scene) { BuildMap(scene, hasPicture); },
        [](Scene& scene) {
            scene.Add<UIAudio>();
            scene.Add<DialogQueue>();
            scene.Add<UIBonuses>(scene.canvas().root());  // under the screens: a badge over the map
            scene.Add<UIResourceTracked>(scene.canvas().root());
        },
        [](Scene& scene) {
            // The menu comes first because the town is built on it, and the resource and
            // instrument screens are built on the town in turn.
            UIMenu& menu = scene.Add<UIMenu>(scene.canvas().root());
            UITown& town = scene.Add<UITown>(menu);
            scene.Add<UIResources>(town);
            scene.Add<UIInstruments>(town);
            scene.Add<UIQuests>(menu, town, scene.canvas().root());
            scene.Add<UIQuestInfo>(scene.canvas().root());
            // The tracker takes the quests component, so UIQuests has to be added above it for the
            // lookup to find it.
            scene.Add<UIQuestTracker>(menu, *scene.FindComponent<UIQuests>(), scene.canvas().root());
            scene.Add<UIQuestGuide>();
        },
        [](Scene& scene) {
            UIMenu& menu = *scene.FindComponent<UIMenu>();
            UIBuild& build = scene.Add<UIBuild>(menu);
            scene.Add<UIResourceTrade>(build);  // opens from the manage panel's Sell and Buy
            // The places come from UIBuild's static data, so that has to be loaded before this
            // step runs; with an empty list the map gets no buildings. The pointers are pushed in
            // the order of the places.
            for (const MapPlace& place : UIBuild::sceneData.buildingsOnScene)
                build.buildingsOnScene.push_back(&CreateBuildingOnMap(scene, place));
            MapMotion::Create(scene);
            scene.Add<UIResearch>(menu);
            scene.Add<UIPeoples>(menu);
            scene.Add<UIBoosts>(menu);
            scene.Add<UIShop>(menu);
            // The camera is wired as soon as it is added, in the one step where the build screen
            // and the menu are both at hand.
            ConnectMapTaps(scene.Add<CameraExtended>(scene.world().camera), build, menu);
        },
        [](Scene& scene) {
            scene.Add<UINotifications>(scene.canvas().root());
            scene.Add<UIFortune>(scene.canvas().root());
        },
        [](Scene& scene) { scene.Add<PushMessagesSystem>(); },
        [](Scene& scene) { scene.Add<GameADS>(); },
        [assetsDir](Scene& scene) {
            scene.Add<PlayerHooksInstaller>();
            // Before the session: its start shows the saved settings on this panel.
            UISettings& settings = scene.Add<UISettings>(scene.canvas().root(), *scene.FindComponent<UIMenu>());
            scene.Add<UILanguages>(assetsDir, settings);
            // The helper is created inside the call, so the settings have their session callbacks
            // before the next step runs.
            ConnectNewGameSession(settings, scene.Add<UIGameHelper>(scene.canvas().root()));
            scene.Add<UIChapterEnd>(scene.canvas().root());
            scene.Add<UIRateUs>(scene.canvas().root());
        },
        [](Scene& scene) {
            scene.Add<UIInfo>(scene.canvas().root());
            scene.Add<UIRewardFeedback>(scene.canvas().root());  // over the screens; takes no taps
        },
        // Last, so its dialogs lie over every other screen: one may be offered at start.
        [](Scene& scene) {
            // The settings come from an earlier step. The callback leaves this scene by loading
            // the loading scene.
            scene.Add<UISaves>(scene.canvas().root(), *scene.FindComponent<UISettings>(),
                               [] { Engine::LoadScene(Scenes::loading); });
        },
    };
}

}  // namespace GameScene
