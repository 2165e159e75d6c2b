#pragma once
// The town screen inside the menu's panelTown: four tabs (town figures, resources, tools,
// quests). Its tabs refresh their lists every frame only while their flag is set; the menu sets
// and clears the flags. Until the warehouse stands only the quests tab can be used.
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "state/ContentDefinitions.h"
#include "state/content/SceneData.h"
#include "ui/ScreenFields.h"
#include "ui/UIMenu.h"

// From assets/scenes/game/UITown.json.
struct UITownSceneData {
    const ScriptableBuilding* accessToTheWarehouse = nullptr;
};

class UITown : public Component {
public:
    static inline UITown* singleton = nullptr;

    static inline UITownSceneData sceneData;
    static void ReadSceneData(SceneData& data);

    // The screen fills the menu's panelTown (made in the menu's Awake, which runs first).
    explicit UITown(UIMenu& menu);
    ~UITown() override;

    void Awake() override;
    void Update(float dt) override;

    void OnClickButtonTownInfo();
    void OnClickButtonResources();
    void OnClickButtonInstruments();
    void OnClickButtonQuests();
    // A tapped quest notification: the quests tab.
    void NotificationsQuest();

    const ScriptableBuilding* accessToTheWarehouse = nullptr;
    Button* buttonTownInfo = nullptr;
    Button* buttonResources = nullptr;
    Button* buttonInstruments = nullptr;
    Button* buttonQuests = nullptr;
    Panel* panelTownInfo = nullptr;
    Panel* panelResources = nullptr;
    Panel* panelInstruments = nullptr;
    Panel* panelQuests = nullptr;
    Text* textTownName = nullptr;
    Text* textTownDollarsValue = nullptr;
    Text* textInhabitantsValue = nullptr;
    Text* textInhabitantsMaxValue = nullptr;
    Text* textHorsesValue = nullptr;
    Text* textCartsValue = nullptr;
    Text* textItemsAmountMaxValue = nullptr;
    Text* textWaterAmountMaxValue = nullptr;
    // The captions beside the figures; the language files set them later.
    Text* textTownNameCaption = nullptr;
    Text* textTownDollarsCaption = nullptr;
    Text* textInhabitantsCaption = nullptr;
    Text* textInhabitantsMaxCaption = nullptr;
    Text* textHorsesCaption = nullptr;
    Text* textCartsCaption = nullptr;
    Text* textItemsAmountMaxCaption = nullptr;
    Text* textWaterAmountMaxCaption = nullptr;

private:
    void BuildScreen();
    Text* AddFigureRow(const char* captionName, const char* valueName, const char* captionKey,
                       Text*& captionLabel);
    void SelectTab(bool info, bool resources, bool instruments, bool quests);
    void RefreshFigures();

    UIMenu& menu;
    const ScreenFields field{*this, "UITown"};
};
