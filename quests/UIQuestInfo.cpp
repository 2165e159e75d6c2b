/*
 * Shows one quest record in a small popup that is built once in Awake and refilled by Update while
 * it is shown. Show copies the record and plays the opening animation; Hide clears the flags and
 * plays the closing one, but keeps the record. View passes the quest to the main panel, while Get
 * Reward claims it through the engine and, for a story quest, has that panel take up the next one.
 */
#include "quests/UIQuestInfo.h"

#include "platform/engine/Scene.h"
#include "quests/QuestEngine.h"
#include "quests/UIQuestStyle.h"
#include "quests/UIQuestTexts.h"
#include "quests/UIQuests.h"
#include "ui/ScreenStyle.h"
#include "ui/UIAudio.h"
#include "ui/UIMenu.h"
#include "ui/WidgetHelpers.h"

namespace {

constexpr float width = 440;

Button& AddButton(Widget& parent, const char* name, const char* captionKey, float x, float y, float w) {
    Button& button = UIQuestStyle::AddButton(parent, name, captionKey, 22);
    button.Place(x, y, w, 52);
    return button;
}

}  // namespace

UIQuestInfo::UIQuestInfo(Widget& parent) : parent(parent) {
    // The first instance keeps the pointer; a later one does not replace it, and its destructor
    // then leaves it alone.
    if (!singleton) singleton = this;
}

UIQuestInfo::~UIQuestInfo() {
    if (singleton == this) singleton = nullptr;
}

void UIQuestInfo::Awake() {
    animationQuestInfo = &field(parent.AddChild<Panel>("animationQuestInfo"));
    animationQuestInfo->Place(50, 300, width, 340);
    animationQuestInfo->background = &UIQuestStyle::panelPicture;
    animationQuestInfo->raycastTarget = true;
    animationQuestInfo->SetActive(false);
    textQuestInfoName = &field(animationQuestInfo->AddChild<Text>("textQuestInfoName"));
    textQuestInfoName->Place(20, 16, width - 40, 40);
    textQuestInfoName->fontSize = 28;
    textQuestInfoName->color = ScreenStyle::questText;
    textQuestInfoDescription = &field(animationQuestInfo->AddChild<Text>("textQuestInfoDescription"));
    textQuestInfoDescription->Place(24, 62, width - 48, 150);
    textQuestInfoDescription->fontSize = 20;
    textQuestInfoDescription->alignment = TextAlignment::TopLeft;
    textQuestInfoDescription->color = ScreenStyle::questText;
    panelADS = &field(animationQuestInfo->AddChild<Panel>("panelADS"));
    // The description ends at 62 + 150 = 212, where this row starts; the row ends at 264, 8 above
    // the buttons.
    panelADS->Place(20, 212, width - 40, 52);
    panelADS->SetActive(false);
    buttonADS = &field(AddButton(*panelADS, "buttonADS", "common.watchVideo", 0, 0, width - 40));
    // The three buttons span 20 to 140, 150 to 270 and 280 to 420, which leaves a margin of 20 on
    // both sides of the 440 wide panel.
    buttonClose = &field(AddButton(*animationQuestInfo, "buttonClose", "common.close", 20, 272, 120));
    buttonView = &field(AddButton(*animationQuestInfo, "buttonView", "questInfo.view", 150, 272, 120));
    buttonGetReward = &field(AddButton(*animationQuestInfo, "buttonGetReward", "quests.2", 280, 272, 140));

    buttonADS->onClick.AddSceneListener(
        [] { UIAudio::Click(); });  // the video offer has no reward of its own
    // Opening a menu screen puts the popup away like the other secondary panels.
    if (UIMenu::singleton) UIMenu::singleton->panelsCheck.push_back(animationQuestInfo);
}

void UIQuestInfo::Show(const Quest& record) {
    showQuestInfo = true;
    animationQuestInfo->animation.Play("Show");
    animationQuestInfo->panelState.state = true;
    // A copy, so its fullfilled value stays as it was at this call, while item still points to the
    // shared definition.
    selectedQuest = record;
}

void UIQuestInfo::Hide() {
    showQuestInfo = false;
    animationQuestInfo->animation.Play("Hide");
    animationQuestInfo->panelState.state = false;
}

void UIQuestInfo::Update(float /*dt*/) {
    if (!animationQuestInfo->panelState.state) showQuestInfo = false;  // the menu may have hidden it
    if (!showQuestInfo || !selectedQuest.item) return;
    const ScriptableQuest& quest = *selectedQuest.item;
    UIQuestTexts::Show(quest, *textQuestInfoName, textQuestInfoDescription);
    panelADS->SetActive(selectedQuest.fullfilled == 100);
    Extensions::SetListener(buttonClose->onClick, [this] {
        UIAudio::Click();
        Hide();
    });
    // The popup steps aside, or it would sit over the quest panel it opens.
    Extensions::SetListener(buttonView->onClick, [this, &quest] {
        UIAudio::Click();
        Hide();
        if (UIQuests::singleton) UIQuests::singleton->ShowQuestInfo(quest);
    });
    // Asked again on each Update, unlike the percentage above, so the button follows goals met or
    // rewards claimed while the popup is open.
    buttonGetReward->interactable = Global::CanClaimQuestReward(quest);
    Extensions::SetListener(buttonGetReward->onClick, [this] { OnClickGetReward(); });
}

void UIQuestInfo::OnClickGetReward() {
    UIAudio::Click();
    Hide();
    if (!selectedQuest.item) return;
    const ScriptableQuest& quest = *selectedQuest.item;
    // The claim comes first in the condition so that it is tried for every quest type. An
    // achievement is paid and stops at the type test; a refused claim leaves the story chain where
    // it is.
    if (Global::ClaimQuestReward(quest) && quest.questType == QuestType::story && UIQuests::singleton)
        UIQuests::singleton->CheckQuests();
}
