#pragma once
// The goal always on the map: the current story quest, a row per task with its progress bar,
// and Claim once every task is met (paid through the quest rule, so once per quest). A tap on
// the tracker opens the quest panel. It hides while a screen or the quest panel is open, and
// sits between the bars, so it never covers the menu.
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "state/ContentDefinitions.h"
#include "ui/ScreenFields.h"

class UIMenu;
class UIQuests;

class UIQuestTracker : public Component {
public:
    static constexpr int maxRows = 4;

    UIQuestTracker(UIMenu& menu, UIQuests& quests, Widget& parent);

    void Awake() override;
    void Update(float dt) override;

    const ScriptableQuest* quest = nullptr;  // the quest shown, or nullptr while hidden
    Panel* panel = nullptr;
    Button* buttonOpen = nullptr;  // the whole tracker: opens the quest panel
    Text* textTitle = nullptr;
    Panel* tasks = nullptr;
    Button* buttonClaim = nullptr;

private:
    bool ScreenOpen() const;
    void Refresh();
    void OnClickClaim();

    UIMenu& menu;
    UIQuests& quests;
    Widget& parent;
    const ScreenFields field{*this, "UIQuestTracker"};
};
