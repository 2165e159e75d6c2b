#pragma once
// The building screen: the build list with its four tabs, the building info panel and the
// build/upgrade panel. Its per-frame callback runs the production tick first, then refreshes
// the panels that are shown. The list, the info panel along its bottom and the build/upgrade
// panel over it all sit in the menu's build screen, so they go when another screen opens.
#include <string>
#include <vector>

#include "buildings/UIBuildingManage.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "state/ContentDefinitions.h"
#include "state/Records.h"
#include "state/content/SceneData.h"
#include "ui/ScreenFields.h"
#include "ui/UIMenu.h"
#include "world/Building.h"

// From assets/scenes/game/UIBuild.json.
struct UIBuildSceneData {
    std::vector<const ScriptableBuilding*> buildings;
    ScriptableBuildingAndAmountOrLevel accessToMiningBuildins;
    ScriptableBuildingAndAmountOrLevel accessToStoragesBuildins;
    ScriptableBuildingAndAmountOrLevel accessToFactorysBuildins;
    std::vector<MapPlace> buildingsOnScene;
};

class UIBuild : public Component {
public:
    static inline UIBuild* singleton = nullptr;

    // Of the view's half height: the selected building shows above the info panel, at any zoom.
    static constexpr float selectedCameraDrop = 0.43f;

    static inline UIBuildSceneData sceneData;
    static void ReadSceneData(SceneData& data);

    // The panels go into the menu's build screen (made in the menu's Awake, which runs first);
    // the scene data is copied here; the map objects are set by the scene.
    explicit UIBuild(UIMenu& menu);
    ~UIBuild() override;

    void Awake() override;
    void Update(float dt) override;
    // The building video was watched to the end: the selected construction is shortened.
    void ShortenSelectedConstructionByVideo();

    // Scene data.
    std::vector<const ScriptableBuilding*> buildings;
    std::vector<Building*> buildingsOnScene;
    ScriptableBuildingAndAmountOrLevel accessToMiningBuildins;
    ScriptableBuildingAndAmountOrLevel accessToStoragesBuildins;
    ScriptableBuildingAndAmountOrLevel accessToFactorysBuildins;

    BuildingsType operatingMode = BuildingsType::social;

    std::vector<const ScriptableBuilding*> buildingsByType() const;
    int BuildingIndexOnScene(const ScriptableBuilding& building) const;
    void MoveCamera();
    // What a slot's button does: shows the info panel and brings the building into view.
    void SelectBuilding(const ScriptableBuilding& building);
    // A tap on an unbuilt plot: the build screen at that building's tab with its info panel.
    // False when the building is not in the build list or its tab is still closed.
    bool OpenBuildScreenAt(const ScriptableBuilding& building);
    // A tap on the building on the map: built and managed, its manage panel opens; not built, the
    // build screen at it. True when one of them opened.
    bool OpenFromMap(const ScriptableBuilding& building, int32_t level);
    // Selects the building and shows its manage panel (ShowDropdowns fills its tool choosers).
    void OpenBuildingManager(const ScriptableBuilding& building);
    void ShowDropdowns();
    // The speed-up video of the selected building's construction.
    void OnClickAds();
    static bool AdReady();

    // Build list.
    Panel* panelBuildList = nullptr;
    Button* buttonSocial = nullptr;
    Button* buttonMining = nullptr;
    Button* buttonStorages = nullptr;
    Button* buttonFactorys = nullptr;
    Image* tabMarker = nullptr;
    Panel* content = nullptr;
    std::unique_ptr<Panel> buildingSlotTemplate;

    // Info panel.
    Panel* panelBuildingInfo = nullptr;
    Image* imageInfoBuilding = nullptr;
    Text* textNameValue = nullptr;
    Text* textDescriptionValue = nullptr;
    Text* textTimeValue = nullptr;
    Image* imageLevel = nullptr;
    Text* textLevelValue = nullptr;
    Panel* panelADS = nullptr;
    Button* buttonADS = nullptr;
    Button* buttonInfoBuild = nullptr;
    Button* buttonInfoManage = nullptr;
    Button* buttonInfoClose = nullptr;

    // Build/upgrade panel.
    Panel* panelBuildUpgrade = nullptr;
    Image* image_BuildUpgrade = nullptr;
    Text* text_BuildUpgrade_Name = nullptr;
    Text* text_BuildUpgrade_LevelValue = nullptr;
    Text* text_BuildUpgrade_TimeValue = nullptr;
    Text* textBuildTimeValue = nullptr;
    Text* text_BuildUpgrade_WorkersValue = nullptr;
    Panel* text_BuildUpgrade_Capacity = nullptr;
    Text* text_BuildUpgrade_CapacityValue = nullptr;
    Panel* panelBuildAds = nullptr;
    Button* buttonBuildADS = nullptr;
    Panel* panelIngredients = nullptr;
    Panel* contentIngredients = nullptr;
    Panel* panelResearch = nullptr;
    Panel* contentResearch = nullptr;
    Panel* panelBuildings = nullptr;
    Panel* contentBuildings = nullptr;
    std::unique_ptr<Panel> ingredientResourceSlotTemplate;
    std::unique_ptr<Panel> ingredientResearchSlotTemplate;
    std::unique_ptr<Panel> ingredientBuildingSlotTemplate;
    Button* buttonBuildUpgradeApply = nullptr;
    Button* buttonBuildUpgradeShop = nullptr;
    Button* buttonBuildManage = nullptr;
    Button* buttonBuildUpgradeClose = nullptr;

    // Manage panel.
    std::unique_ptr<UIBuildingManage> manage;
    Panel* panelBuildingManage = nullptr;

private:
    void CreateBuildList(Widget& parent);
    void CreateInfoPanel(Widget& parent);
    void CreateBuildUpgradePanel(Widget& parent);
    void BindButtons();

    void RefreshBuildList();
    void RefreshInfoPanel();
    void RefreshBuildUpgradePanel();
    void RefreshIngredients(const ScriptableBuilding& building, int32_t level);
    void RefreshRequirements(const ScriptableBuilding& building, int32_t level);
    // The gate a tab still waits for, or nullptr when it is open.
    const ScriptableBuildingAndAmountOrLevel* TabGate(BuildingsType tab) const;
    void ShowTabState(Button& button, BuildingsType tab) const;
    void ShowTab(BuildingsType tab);
    void HideInfoPanel();
    void OnClickApply();
    void OnClickShop();
    void OnClickManage();

    UIMenu& menu;
    const ScreenFields field{*this, "UIBuild"};
};
