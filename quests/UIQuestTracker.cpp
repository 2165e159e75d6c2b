/*
 * Follows the accepted story quest on the map. Update picks the quest, or none while a screen is
 * open, and Refresh then rewrites the rows, title, claim button and panel size from the engine's
 * answers. This happens on every Update, so a change in stock or completion shows without any
 * event. A successful claim asks PlayerHooks to check the quests again.
 */
#include "quests/UIQuestTracker.h"

#include <algorithm>
#include <string>

#include "platform/ui/Image.h"
#include "quests/QuestEngine.h"
#include "quests/UIQuestTexts.h"
#include "quests/UIQuests.h"
#include "state/PlayerHooks.h"
#include "state/Texts.h"
#include "ui/ScreenStyle.h"
#include "ui/UIAudio.h"
#include "ui/UIMenu.h"
#include "ui/WidgetHelpers.h"

namespace {
constexpr float bottomBarHeight = 104;  // the menu's bottom bar, which the tracker stays above
constexpr float width = 360;
constexpr float titleHeight = 40;
constexpr float rowHeight = 34;
constexpr float claimHeight = 46;
constexpr Color barBack{0.35f, 0.27f, 0.18f, 1};

// How far the town is towards a task: the stock against the amount asked, else done or not.
float TaskProgress(const ScriptableQuest& quest, const QuestTask& task) {
    if (task.completed) return 1;
    // Other kinds of task have no amount to divide by, so their bar goes from empty to full in one
    // step.
    if (task.type != QuestTaskType::resources) return 0;
    for (const ScriptableItemAndAmount& needed : quest.items) {
        // Amounts of zero or less are skipped here, before the division below.
        if (needed.item != task.scObject || needed.amount <= 0) continue;
        const int index = Global::FindResourceIndexInGlobalList(needed.item->name);
        const int64_t stored = index >= 0 ? Global::resources[index].amount : 0;
        // With 30 stored of 120 asked the bar stands at 0.25; 150 of 120 is held at 1. A resource
        // missing from the global list counts as a stock of 0.
        return std::clamp(static_cast<float>(stored) / static_cast<float>(needed.amount), 0.0f, 1.0f);
    }
    return 0;
}
}  // namespace

UIQuestTracker::UIQuestTracker(UIMenu& menu, UIQuests& quests, Widget& parent)
    : menu(menu), quests(quests), parent(parent) {}

void UIQuestTracker::Awake() {
    panel = &field(parent.AddChild<Panel>("panel"));
    // Both anchors sit on the lower left corner, so Refresh places the panel with negative
    // vertical offsets that reach upwards from there.
    panel->anchorMin = {0, 1};
    panel->anchorMax = {0, 1};
    panel->backgroundColor = ScreenStyle::screenColor;
    panel->SetActive(false);

    buttonOpen = &field(panel->AddChild<Button>("buttonOpen"));
    // This button is the first child, so the title, the rows and the claim button are drawn over
    // it.
    buttonOpen->Stretch();
    buttonOpen->color = ScreenStyle::screenColor;
    buttonOpen->onClick.AddSceneListener([this] {
        UIAudio::Click();
        if (quest) quests.ShowQuestInfo(*quest);
    });

    textTitle = &field(panel->AddChild<Text>("textTitle"));
    textTitle->Place(12, 6, width - 24, titleHeight - 8);
    textTitle->fontSize = 22;
    textTitle->color = ScreenStyle::questText;
    textTitle->alignment = TextAlignment::Left;

    tasks = &field(panel->AddChild<Panel>("tasks"));
    tasks->Place(12, titleHeight, width - 24, rowHeight * maxRows);
    // The rows are made once and later only shown or hidden. Refresh finds them by position, so no
    // other child may come before them in this panel.
    for (int i = 0; i < maxRows; ++i) {
        Panel& row = tasks->AddChild<Panel>(std::to_string(i));
        row.Place(0, rowHeight * static_cast<float>(i), width - 24, rowHeight);
        Text& text = row.AddChild<Text>("text");
        text.Place(0, 0, width - 24, 18);
        text.fontSize = 16;
        text.color = ScreenStyle::questText;
        text.alignment = TextAlignment::Left;
        Image& back = row.AddChild<Image>("barBack");
        back.Place(0, 20, width - 24, 8);
        back.color = barBack;
        back.raycastTarget = false;
        Image& bar = row.AddChild<Image>("bar");
        bar.Place(0, 20, width - 24, 8);
        bar.color = ScreenStyle::sliderFillColor;
        bar.raycastTarget = false;
    }

    buttonClaim = &field(panel->AddChild<Button>("buttonClaim", Texts::Get("tracker.claim")));
    buttonClaim->color = ScreenStyle::goldColor;
    buttonClaim->label()->fontSize = 22;
    buttonClaim->label()->color = ScreenStyle::darkText;
    buttonClaim->onClick.AddSceneListener([this] { OnClickClaim(); });
}

bool UIQuestTracker::ScreenOpen() const {
    return menu.lastMenuShown != nullptr || quests.panelInMain->activeSelf();
}

void UIQuestTracker::Update(float /*dt*/) {
    // Cleared while the tracker is hidden; both click handlers test it before using the quest.
    quest = ScreenOpen() ? nullptr : Global::FindCurrentStoryQuest();
    panel->SetActive(quest != nullptr);
    if (quest) Refresh();
}

void UIQuestTracker::Refresh() {
    const std::vector<QuestTask> goals = Global::GetTaskForQuest(*quest);
    // With six goals rows is 4, and the last two get no line.
    const int rows = std::min(static_cast<int>(goals.size()), maxRows);
    for (int i = 0; i < maxRows; ++i) {
        Widget& row = *tasks->child(static_cast<std::size_t>(i));
        row.SetActive(i < rows);
        if (i >= rows) continue;
        As<Text>(row.FindChild("text"))->text = goals[i].name;
        As<Image>(row.FindChild("bar"))->SetFillAmount(TaskProgress(*quest, goals[i]));
    }
    // Both tests are needed: a quest that finishes with OK can be claimed before its goals are
    // met, and a completed one can stand at 100 but is no longer claimable.
    const bool met = Global::QuestCompletedPersent(*quest) == 100 && Global::CanClaimQuestReward(*quest);
    // A quest that finishes with OK gets the title for met goals but no button here; it is closed
    // from the quest panel.
    const bool claimable = met && !quest->autoCompleted;
    if (met)
        textTitle->text = Texts::Get("tracker.met");
    else
        UIQuestTexts::Show(*quest, *textTitle);
    buttonClaim->SetActive(claimable);
    buttonClaim->label()->text = Texts::Get("tracker.claim");
    const float claimRoom = claimable ? claimHeight + 8 : 0;
    const float tasksHeight = rowHeight * static_cast<float>(rows);
    buttonClaim->Place((width - 160) / 2, titleHeight + tasksHeight + 4, 160, claimHeight);
    // Two goals and a claim button give 40 + 68 + 54 + 6 = 168, so the panel reaches from -280 to
    // -112. The button then lies at 112 to 158 inside it.
    const float height = titleHeight + tasksHeight + claimRoom + 6;
    panel->offsetMin = {8, -bottomBarHeight - 8 - height};
    panel->offsetMax = {8 + width, -bottomBarHeight - 8};
}

void UIQuestTracker::OnClickClaim() {
    UIAudio::Click();
    // A refused claim does not call the hook, so the chain is checked only after a payment.
    if (quest && Global::ClaimQuestReward(*quest)) PlayerHooks::CheckQuests();
}
