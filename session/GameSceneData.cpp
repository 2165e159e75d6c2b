/*
 * Fills the static scene data of the game's components before the scene is built. Load clears what
 * was there, then runs one reader per component and gathers their problems into a single list. A
 * problem in one component doesn't stop the others from being read, so one start can report them
 * all.
 */
#include "session/GameSceneData.h"

#include "buildings/UIBuild.h"
#include "heroes/UIPeoples.h"
#include "research/UIResearch.h"
#include "rewards/UIBoosts.h"
#include "rewards/UIFortune.h"
#include "rewards/UIShop.h"
#include "session/UIGameHelper.h"
#include "state/content/SceneData.h"
#include "ui/UIMenu.h"
#include "ui/UIRateUs.h"
#include "ui/UISettings.h"
#include "ui/UITown.h"
#include "world/Building.h"
#include "world/CameraExtended.h"
#include "world/MapMotion.h"

namespace GameSceneData {

ContentProblems Load(const std::filesystem::path& assetsDir) {
    Reset();
    ContentProblems problems;
    // Each component reads its own keys into its static sceneData, which it copies when created.
    auto read = [&](const char* component, void (*reader)(SceneData&)) {
        // The SceneData lives only for this call, so its problems are copied out before it goes.
        // The component name selects the data that the reader sees.
        SceneData data(assetsDir, scene, component);
        reader(data);
        problems.insert(problems.end(), data.problems().begin(), data.problems().end());
    };
    read("UIMenu", UIMenu::ReadSceneData);
    read("UITown", UITown::ReadSceneData);
    read("UIResearch", UIResearch::ReadSceneData);
    read("UIBuild", UIBuild::ReadSceneData);
    read("UIPeoples", UIPeoples::ReadSceneData);
    read("UIBoosts", UIBoosts::ReadSceneData);
    read("UIShop", UIShop::ReadSceneData);
    read("UIFortune", UIFortune::ReadSceneData);
    read("UIGameHelper", UIGameHelper::ReadSceneData);
    read("UIRateUs", UIRateUs::ReadSceneData);
    read("UISettings", UISettings::ReadSceneData);
    read("CameraExtended", CameraExtended::ReadSceneData);
    read("Building", Building::ReadSceneData);
    // After UIBuild: a carriers' path is checked against the places of the storages.
    read("MovementSystem", [](SceneData& data) { MapMotion::ReadPaths(data, UIBuild::sceneData.buildingsOnScene); });
    read("CloudManagerScript", MapMotion::ReadClouds);
    return problems;
}

// Assigning an empty value restores the defaults written in each struct. For UIShop that means
// four empty lists, so no entry of an earlier load stays behind or is doubled by the next one.
void Reset() {
    UIMenu::sceneData = {};
    UITown::sceneData = {};
    UIResearch::sceneData = {};
    UIBuild::sceneData = {};
    UIPeoples::sceneData = {};
    UIBoosts::sceneData = {};
    UIShop::sceneData = {};
    UIFortune::sceneData = {};
    UIGameHelper::sceneData = {};
    UIRateUs::sceneData = {};
    UISettings::sceneData = {};
    CameraExtended::sceneData = {};
}

}  // namespace GameSceneData
