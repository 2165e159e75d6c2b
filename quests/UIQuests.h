#pragma once
// The quest screens: the main quest panel over the game (one quest: its description, goals,
// rewards, OK and Get Reward) and the quest list in the town panel's quests tab. CheckQuests
// takes up the next story quest, points the player to it and shows it.
#include <memory>

#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "state/ContentDefinitions.h"
#include "ui/ScreenFields.h"

class UIMenu;
class UITown;

class UIQuests : public Component {
public:
    static inline UIQuests* singleton = nullptr;

    // The list fills the town panel's quests tab and the menu bars are the menu's (both made in
    // their Awake, which runs first); the main panel lies over the interface root.
    UIQuests(UIMenu& menu, UITown& town, Widget& overlayParent);
    ~UIQuests() override;

    void Awake() override;
    void Update(float dt) override;

    void CheckQuests();
    void ShowQuestInfo(const ScriptableQuest& shown);

    const ScriptableQuest* quest = nullptr;
    const Sprite* spriteInhabitans = nullptr;

    Panel* panelInMain = nullptr;
    Text* textName = nullptr;
    Text* textInfo = nullptr;
    Panel* panelTasks = nullptr;
    Text* textTasks = nullptr;
    Panel* tasksContent = nullptr;
    std::unique_ptr<Panel> taskSlotTemplate;
    Panel* panelReward = nullptr;
    Text* textRewards = nullptr;
    Panel* rewardContent = nullptr;
    std::unique_ptr<Panel> rewardSlotTemplate;
    Button* buttonOk = nullptr;
    Button* buttonGetReward = nullptr;

    Panel* panel = nullptr;
    Panel* content = nullptr;
    std::unique_ptr<Panel> questSlotTemplate;

    // The menu bars, slid in when a quest is taken up without the main panel.
    Animation* topMenu = nullptr;
    Animation* bottomMenu = nullptr;

private:
    void CreateMainPanel();
    void CreateList();
    void RaisePrompt(const ScriptableQuest& taken);
    void ShowMenuBars();
    void RefreshMainPanel();
    void RefreshTasks();
    void RefreshRewards();
    void RefreshList();
    void OpenBuilding(const ScriptableBuilding& building);
    void OnClickOk();
    void OnClickGetReward();

    UIMenu& menu;
    const ScreenFields field{*this, "UIQuests"};
    UITown& town;
    Widget& overlayParent;
};
