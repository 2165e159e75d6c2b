#pragma once
// The manage panel of a built building: its manager, the hunters and water workers of the camp,
// the miners and carriers with their tools, what it mines, the prayer, the trade buttons and
// the recipes.
// Each part shows by the building's flags. It lies over the whole build screen and is
// refreshed by the building screen every frame while it is shown.
#include <memory>
#include <string>
#include <vector>

#include "buildings/UIBuildingCraft.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/ContentDefinitions.h"
#include "state/Records.h"
#include "ui/ScreenFields.h"

class UIBuild;
class UIMenu;

class UIBuildingManage {
public:
    // The panel goes into the menu's build screen, over the build/upgrade panel; its widgets
    // are fields of the building screen.
    UIBuildingManage(UIBuild& build, UIMenu& menu, const ScreenFields& field);

    void Show();
    void Hide();
    bool shown() const { return panelBuildingManage->activeSelf(); }
    // Hides the panel when no building is selected.
    void Refresh();

    // Refills both tool choosers from the selected building's tools and their stock.
    void ShowDropdowns();
    void ChangeBuildingMineTool(int id);
    void ChangeBuildingTransportationTool(int id);

    Panel* panelBuildingManage = nullptr;
    Text* textBuildingManageName = nullptr;
    Button* buttonManageClose = nullptr;
    Button* buttonManageBuild = nullptr;
    Panel* body = nullptr;

    Panel* panelManageDescription = nullptr;
    Text* textManageDescription = nullptr;

    Panel* panelManageAds = nullptr;
    Button* buttonManageADS = nullptr;

    Panel* panelManager = nullptr;
    Image* imageManagerRarity = nullptr;
    Image* imageManagerLogo = nullptr;
    Image* managerLevel = nullptr;
    Text* textManagerLevel = nullptr;
    Text* textManagerName = nullptr;
    Text* textManagerBonuses = nullptr;
    Button* buttonAddManager = nullptr;

    Panel* panelSendWorkers = nullptr;
    Text* textSendWorkersFreeValue = nullptr;
    Slider* sliderHunters = nullptr;
    Slider* sliderWoodAndRock = nullptr;
    Slider* sliderWater = nullptr;
    Text* textHuntersValue = nullptr;
    Text* textWoodAndRockValue = nullptr;
    Text* textWaterValue = nullptr;

    Panel* panelWorkers = nullptr;
    Text* textWorkersBudget = nullptr;
    Slider* sliderWorkers = nullptr;
    Text* textWorkersValue = nullptr;
    Dropdown* dropdownMiningTool = nullptr;
    Text* textMineBonus = nullptr;
    Slider* sliderTransportation = nullptr;
    Text* textTransportationValue = nullptr;
    Dropdown* dropdownTransportationTool = nullptr;
    Text* textTransportationBonus = nullptr;

    Panel* panelMining = nullptr;
    Panel* contentResource = nullptr;
    std::unique_ptr<Panel> resourceSlotTemplate;

    Panel* panelPrayer = nullptr;
    Button* buttonPrayForBuildSpeed = nullptr;
    Button* buttonPrayForResearchSpeed = nullptr;
    Image* imagePrayBuildSpeed = nullptr;
    Image* imagePrayResearchSpeed = nullptr;

    Panel* panelSellBuy = nullptr;
    Button* buttonSell = nullptr;
    Button* buttonBuy = nullptr;

    std::unique_ptr<UIBuildingCraft> craft;

private:
    void CreateWidgets(Widget& parent);
    void BindButtons();
    void RefreshManager(const Buildings& record);
    void RefreshSendWorkers();
    void RefreshWorkers(const ScriptableBuilding& building, int recordIndex);
    void RefreshMining(const ScriptableBuilding& building, const Buildings& record);
    void RefreshPrayer();
    void OnClickPray(PreyType prayer);
    static Buildings* SelectedRecord();

    UIBuild& build;
    UIMenu& menu;
    const ScreenFields field;
};

// The mining rate as the panel shows it: "12.6 per min"; a tenth below ten, whole from ten on.
std::string MiningRateText(float perMinute);

// The most workers a mining or transport slider may hold: the free workers plus those already
// there, at most the building's limit, and with a tool at most the tools in stock.
int WorkerSliderLimit(int freeWorkers, int assigned, int workersMax,
                      const std::vector<const ScriptableItem*>& tools, int toolIndex);
