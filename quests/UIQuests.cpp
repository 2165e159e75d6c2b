/*
 * Runs the story quest chain on screen and fills the main quest panel and the quest list.
 * CheckQuests picks the accepted quest or accepts the next one; a paid story quest leads back to
 * it, so the chain moves on. While visible, both views are refilled from the global quest state on
 * each Update. The quest pointer is shared: CheckQuests and ShowQuestInfo both set it, and the
 * main panel and its buttons act on whatever it holds.
 */
#include "quests/UIQuests.h"

#include <vector>

#include "buildings/UIBuild.h"
#include "platform/engine/Scene.h"
#include "quests/QuestEngine.h"
#include "quests/UIQuestInfo.h"
#include "quests/UIQuestSlot.h"
#include "quests/UIQuestStyle.h"
#include "quests/UIQuestTaskSlot.h"
#include "quests/UIQuestTexts.h"
#include "state/ContentTexts.h"
#include "state/InterfaceFlags.h"
#include "state/Texts.h"
#include "ui/DialogQueue.h"
#include "ui/FixedText.h"
#include "ui/ScreenStyle.h"
#include "ui/UIAudio.h"
#include "ui/UIInfo.h"
#include "ui/UIMenu.h"
#include "ui/UITown.h"
#include "ui/WidgetHelpers.h"

namespace {

const Sprite inhabitantsPicture{"ui/inhabitants.png"};
constexpr float mainWidth = 492;
constexpr float linesWidth = 460;

// A captioned block of lines: the caption above a scrolling column of rows.
// The caption and the column are fields of the screen.
Panel& AddLinesBlock(const ScreenFields& field, Widget& parent, const char* name, const char* captionName,
                     Text*& caption, const char* contentName, Panel*& lines, float y) {
    auto& block = parent.AddChild<Panel>(name);
    block.Place(16, y, linesWidth, 200);
    caption = &field(block.AddChild<Text>(captionName));
    caption->Place(8, 0, linesWidth - 16, 32);
    caption->alignment = TextAlignment::Left;
    caption->fontSize = 22;
    caption->color = ScreenStyle::questText;
    lines = &field(block.AddChild<Panel>(contentName));
    // The caption takes 0 to 32 and the column 34 to 200, the full height of the block; longer
    // lists scroll inside it.
    lines->Place(0, 34, linesWidth, 166);
    lines->layout = PanelLayout::Vertical;
    lines->spacing = 4;
    lines->scrollable = true;
    return block;
}

bool IsStory(const ScriptableQuest& quest) {
    return quest.questType == QuestType::story;
}

}  // namespace

UIQuests::UIQuests(UIMenu& menu, UITown& town, Widget& overlayParent)
    : menu(menu), town(town), overlayParent(overlayParent) {
    // The first instance keeps the pointer, and only that one clears it in the destructor.
    if (!singleton) singleton = this;
}

UIQuests::~UIQuests() {
    if (singleton != this) return;
    singleton = nullptr;
}

void UIQuests::Awake() {
    spriteInhabitans = &inhabitantsPicture;
    // Reads through the menu's animTop and animBottom, so the menu must have made both before this
    // runs.
    topMenu = &menu.animTop->animation;
    bottomMenu = &menu.animBottom->animation;
    CreateMainPanel();
    CreateList();
    // The buttons are made by CreateMainPanel, so the listeners can be added only after it.
    buttonOk->onClick.AddSceneListener([this] { OnClickOk(); });
    buttonGetReward->onClick.AddSceneListener([this] { OnClickGetReward(); });
}

void UIQuests::CreateMainPanel() {
    panelInMain = &field(overlayParent.AddChild<Panel>("panelInMain"));
    panelInMain->Place(24, 156, mainWidth, 690);  // below the video gift at the top right
    panelInMain->background = &UIQuestStyle::panelPicture;
    panelInMain->raycastTarget = true;  // the map under the panel takes no taps
    panelInMain->SetActive(false);

    textName = &field(panelInMain->AddChild<Text>("textName"));
    textName->Place(20, 18, mainWidth - 40, 44);
    textName->fontSize = 30;
    textName->color = ScreenStyle::questText;
    textInfo = &field(panelInMain->AddChild<Text>("textInfo"));
    textInfo->Place(24, 68, mainWidth - 48, 126);
    textInfo->fontSize = 20;
    textInfo->alignment = TextAlignment::TopLeft;
    textInfo->color = ScreenStyle::questText;

    // Each block is 200 high: goals fill 196 to 396 and rewards 404 to 604, with the buttons
    // starting at 616. A taller block would run into its neighbour.
    panelTasks = &field(AddLinesBlock(field, *panelInMain, "panelTasks", "textTasks", textTasks,
                                      "tasksContent", tasksContent, 196));
    panelReward = &field(AddLinesBlock(field, *panelInMain, "panelReward", "textRewards", textRewards,
                                       "rewardContent", rewardContent, 404));
    FixedText::Bind(*textTasks, "quests.0");
    FixedText::Bind(*textRewards, "quests.1");
    taskSlotTemplate = UIQuestTaskSlot::CreateTemplate(linesWidth);
    rewardSlotTemplate = UIQuestTaskSlot::CreateTemplate(linesWidth);

    buttonOk = &field(UIQuestStyle::AddButton(*panelInMain, "buttonOk", "dialog.ok", 24));
    buttonOk->Place(24, 616, 200, 56);
    buttonGetReward = &field(UIQuestStyle::AddButton(*panelInMain, "buttonGetReward", "quests.2", 24));
    // Starts at 492 - 244 = 248 and ends at 468, which leaves the same margin of 24 on the right
    // as OK has on the left.
    buttonGetReward->Place(mainWidth - 244, 616, 220, 56);
}

void UIQuests::CreateList() {
    // The list hangs inside the town screen's quest panel, which must exist by now.
    panel = &field(town.panelQuests->AddChild<Panel>("panel"));
    panel->Stretch();
    content = &field(panel->AddChild<Panel>("content"));
    content->Stretch(8);
    content->layout = PanelLayout::Vertical;
    content->spacing = 6;
    content->scrollable = true;
    questSlotTemplate = UIQuestSlot::CreateTemplate(500);
}

void UIQuests::Update(float /*dt*/) {
    if (panelInMain->activeSelf()) RefreshMainPanel();
    // Asks about the parents too: the list panel is not switched off itself in this class, so
    // activeSelf would keep refilling it while the town screen is closed.
    if (panel->activeInHierarchy()) RefreshList();
}

// An accepted quest wins over a new one, so repeated calls accept nothing more while one is open.
// The prompt is raised only for a newly taken quest, so later calls do not bring back a mark
// already cleared.
void UIQuests::CheckQuests() {
    quest = Global::FindCurrentStoryQuest();
    if (!quest) {
        quest = Global::FindNextStoryQuest();
        if (!quest) return;  // the chain is done: the main panel closes itself
        Global::SetQuestAccepted(*quest);
        RaisePrompt(*quest);
    }
    // When the panel does not open there is no OK press to bring the menu bars back, so they are
    // shown at once.
    if (Global::showQuestOnStart)
        DialogQueue::Open(*panelInMain);
    else
        ShowMenuBars();
}

// Opens the panel directly, not through the dialog queue. The quest may be an achievement and
// replaces the chain's quest here; CheckQuests looks the story quest up afresh. Only the address
// is kept, so the quest must outlive its display.
void UIQuests::ShowQuestInfo(const ScriptableQuest& shown) {
    quest = &shown;
    panelInMain->SetActive(true);
}

void UIQuests::RaisePrompt(const ScriptableQuest& taken) {
    switch (taken.promptType) {
        case PromptType::quest:
            InterfaceFlags::showRedInfoQuest = true;
            break;
        case PromptType::building:
            InterfaceFlags::showRedInfoBuild = true;
            for (const ScriptableBuilding* building : taken.buildings) {
                // A null building and one missing from the list both end as -1, and the test for
                // that comes before the list is indexed.
                const int index = building ? Global::FindBuildingIndexInGlobalList(building->name) : -1;
                // A building already standing has nothing left to show.
                if (index < 0 || Global::buildings[index].level > 0) continue;
                Buildings entry = Global::buildings[index];
                entry.showRedPrompt = true;
                // The flag was set on a copy; without this line the list would stay unchanged.
                Global::buildings[index] = entry;
            }
            break;
        case PromptType::research:
            InterfaceFlags::showRedInfoResearch = true;
            break;
        default:
            break;
    }
}

void UIQuests::ShowMenuBars() {
    for (Animation* bar : {topMenu, bottomMenu})
        if (bar) bar->Play("Show");
}

void UIQuests::RefreshMainPanel() {
    // CheckQuests leaves the pointer null when no story quest is left, and an open panel then
    // closes here on the next Update.
    if (!quest) {
        panelInMain->SetActive(false);
        return;
    }
    UIQuestTexts::Show(*quest, *textName, textInfo);
    RefreshTasks();
    RefreshRewards();
    // A claimed quest keeps OK to close its panel.
    const bool claimable =
        Global::QuestCompletedPersent(*quest) == 100 && Global::CanClaimQuestReward(*quest);
    // A quest that finishes with OK shows OK alone. Others show OK with a disabled reward button
    // while goals are open or after the claim, and only the enabled reward button once they can be
    // claimed.
    buttonOk->SetActive(quest->autoCompleted || !claimable);
    buttonGetReward->SetActive(!quest->autoCompleted);
    buttonGetReward->interactable = claimable;
}

void UIQuests::RefreshTasks() {
    const std::vector<QuestTask> tasks = Global::GetTaskForQuest(*quest);
    panelTasks->SetActive(!tasks.empty());
    // The row count must match the tasks before the loop, which takes child i for task i without a
    // check.
    UIUtils::BalanceTemplates(*taskSlotTemplate, static_cast<int>(tasks.size()), *tasksContent);
    for (size_t i = 0; i < tasks.size(); ++i) {
        const QuestTask& task = tasks[i];
        UIQuestTaskSlot slot(*tasksContent->child(i));
        slot.image->sprite = task.sprite;
        slot.image->SetActive(task.sprite != nullptr);
        slot.textName->text = task.name;
        slot.textName->font = UIQuestTexts::PlainFont();
        // Set without notifying, since this is a refresh and not a player's change.
        slot.toggle->SetIsOnWithoutNotify(task.completed);
        // The pointer leads to the content definition, so the listener can keep it after the local
        // task list is gone. It is null for other kinds of goal, whose lines only click.
        const auto* building = task.type == QuestTaskType::buildings
                                   ? dynamic_cast<const ScriptableBuilding*>(task.scObject)
                                   : nullptr;
        Extensions::SetListener(slot.button->onClick, [this, building] {
            if (building)
                OpenBuilding(*building);  // the build button's own click sounds
            else
                UIAudio::Click();
        });
    }
}

void UIQuests::RefreshRewards() {
    const std::vector<QuestTask> rewards = Global::GetRewardForQuest(*quest);
    panelReward->SetActive(!rewards.empty());
    UIUtils::BalanceTemplates(*rewardSlotTemplate, static_cast<int>(rewards.size()), *rewardContent);
    for (size_t i = 0; i < rewards.size(); ++i) {
        const QuestTask& reward = rewards[i];
        UIQuestTaskSlot slot(*rewardContent->child(i));
        const Sprite* sprite = reward.sprite;
        // Inhabitants without a picture of their own get the shared one; any other reward without
        // a picture has its image hidden.
        if (!sprite && reward.type == QuestTaskType::inhabitans) sprite = spriteInhabitans;
        slot.image->sprite = sprite;
        slot.image->SetActive(sprite != nullptr);
        slot.textName->text = reward.name;
        slot.textName->font = UIQuestTexts::PlainFont();
        // The row template is the same as for goals, but a reward has nothing to tick off.
        slot.toggle->SetActive(false);
        Extensions::SetListener(slot.button->onClick, [] { UIAudio::Click(); });
    }
}

void UIQuests::RefreshList() {
    std::vector<const ScriptableQuest*> shown;
    // Achievements are listed whether finished or not. A story quest is listed only while
    // accepted, not completed and with its predecessor check passed.
    for (const Quest& entry : Global::quests) {
        if (!entry.item) continue;
        const bool openStory = IsStory(*entry.item) && entry.accepted && !entry.completed &&
                               Global::CheckQuestPredecessor(*entry.item);
        if (entry.item->questType == QuestType::achievement || openStory) shown.push_back(entry.item);
    }
    UIUtils::BalanceTemplates(*questSlotTemplate, static_cast<int>(shown.size()), *content);
    for (size_t i = 0; i < shown.size(); ++i) {
        const ScriptableQuest& listed = *shown[i];
        UIQuestSlot slot(*content->child(i));
        slot.image->sprite = listed.image;
        UIQuestTexts::Show(listed, *slot.textName);
        slot.sliderValue->SetValueWithoutNotify(Global::QuestCompletedPersent(listed));
        // The percentage alone decides, so the mark does not tell whether the reward has been
        // claimed.
        slot.completed->SetActive(slot.sliderValue->value() == slot.sliderValue->maxValue());
        // The captured reference is to the quest definition, not to the local list of pointers, so
        // it holds after this method returns.
        Extensions::SetListener(slot.button->onClick, [this, &listed] {
            UIAudio::Click();
            ShowQuestInfo(listed);
        });
        Extensions::SetListener(slot.completed->onClick, [&listed] {
            UIAudio::Click();
            // Looked up at the press and not when the row is filled, because the popup takes a
            // copy and should get the record as it is then.
            const int index = Global::FindQuestIndexInGlobalList(listed.name);
            if (index >= 0 && UIQuestInfo::singleton) UIQuestInfo::singleton->Show(Global::quests[index]);
        });
    }
}

void UIQuests::OpenBuilding(const ScriptableBuilding& building) {
    // The panel lies on the overlay, so it is closed before the build screen opens; the building
    // is selected last, once that screen has been called up.
    panelInMain->SetActive(false);
    menu.OnClickButtonBuild();
    // The building screen's own selection: its info panel, and the building brought into view.
    if (UIBuild::singleton) UIBuild::singleton->SelectBuilding(building);
}

void UIQuests::OnClickOk() {
    UIAudio::Click();
    // Closed before the chain is checked: CheckQuests may open this same panel for the next quest,
    // and closing it afterwards would hide that one.
    panelInMain->SetActive(false);
    if (!quest) return;
    if (quest->autoCompleted) {
        Global::ClaimQuestReward(*quest);
        // Runs even when the claim is refused, as for a completed quest opened again, so the
        // panel's quest is set back to the current story quest.
        CheckQuests();
        return;
    }
    const int index = Global::FindQuestIndexInGlobalList(quest->name);
    if (IsStory(*quest) && index >= 0 && !Global::quests[index].accepted) {
        const Notifications added{quest->image, TextMessage::Keyed("quest.added").Name("quest", *quest),
                                  NotificationsType::quest};
        if (Global::AddNotificationUnlessListed(added) && UIInfo::singleton)
            UIInfo::singleton->Show(added.text.Compose());
    }
    ShowMenuBars();
    // Reached only by quests that do not finish with OK, since the others have returned above.
    Global::CheckAllQuestEvent();
}

void UIQuests::OnClickGetReward() {
    UIAudio::Click();
    // As with OK, the panel must close before CheckQuests can reopen it for the next quest.
    panelInMain->SetActive(false);
    if (!quest) return;
    // The claim is tried for both kinds of quest. A paid achievement ends here, and a refused
    // claim leaves the chain as it is.
    if (Global::ClaimQuestReward(*quest) && IsStory(*quest)) CheckQuests();
}
