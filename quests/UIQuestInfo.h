#pragma once
// A small popup about one quest: its name and description, Close, View (opens the main quest
// panel) and Get Reward once every goal is met.
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "state/Records.h"
#include "ui/ScreenFields.h"

class UIQuestInfo : public Component {
public:
    static inline UIQuestInfo* singleton = nullptr;

    explicit UIQuestInfo(Widget& parent);
    ~UIQuestInfo() override;

    void Awake() override;
    void Update(float dt) override;

    void Show(const Quest& record);
    void Hide();

    Panel* animationQuestInfo = nullptr;
    Text* textQuestInfoName = nullptr;
    Text* textQuestInfoDescription = nullptr;
    Panel* panelADS = nullptr;
    Button* buttonADS = nullptr;
    Button* buttonClose = nullptr;
    Button* buttonView = nullptr;
    Button* buttonGetReward = nullptr;
    bool showQuestInfo = false;
    Quest selectedQuest;

private:
    void OnClickGetReward();

    Widget& parent;
    const ScreenFields field{*this, "UIQuestInfo"};
};
