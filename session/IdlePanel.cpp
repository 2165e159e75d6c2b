/*
 * Shows the player what was gathered while away and pays it out on closing. The widgets are built
 * once and reused: LoadLastSession collects the absence, Fill sets up the rows, and ShowTexts
 * writes the words. The yield itself stays in Global, and the panel only displays it. Closing
 * leads to ClosePanelIdleTime, whether by the button or after a video.
 */
#include "session/IdlePanel.h"

#include "quests/UIQuestTaskSlot.h"
#include "rewards/GameADS.h"
#include "state/ContentTexts.h"
#include "state/Formatting.h"
#include "state/Global.h"
#include "state/Texts.h"
#include "town/OfflineProgress.h"
#include "ui/ContentLanguage.h"
#include "ui/DialogQueue.h"
#include "ui/FixedText.h"
#include "ui/ScreenStyle.h"
#include "ui/UIAudio.h"
#include "ui/WidgetHelpers.h"

namespace {

constexpr float boxHeight = 640;
constexpr float rowsWidth = 432;

}  // namespace

IdlePanel::IdlePanel(const ScreenFields& field, Widget& parent) {
    idleTimeSlotTemplate = UIQuestTaskSlot::CreateTemplate(rowsWidth);
    Build(field, parent);
}

// The video's share is granted before the close adds the plain one. With a yield of 10, the video
// gives 20 and the close 10, which makes 30.
void IdlePanel::GrantWithVideo() {
    Global::GrantIdleTimeWithVideo();
    ClosePanelIdleTime();
}

void IdlePanel::Build(const ScreenFields& field, Widget& parent) {
    Panel& dialog = field(ScreenStyle::AddDialog(parent, "panelIdleTimeEng", boxHeight));
    Panel& box = ScreenStyle::DialogBox(dialog);
    // Titles and captions start empty because FixedText supplies their words by key. The two time
    // texts have no such binding, since they hold values that ShowTexts writes.
    FixedText::Bind(ScreenStyle::AddTitle(box, ""), "idle.title");
    Text& awayFor = FixedText::Bind(ScreenStyle::AddParagraph(box, "caption", "", 70, 30), "idle.awayFor");
    awayFor.color = ScreenStyle::mutedText;
    textAwayTimeCurrentEng =
        &field(ScreenStyle::AddParagraph(box, "textAwayTimeCurrentEng", "", 100, 46));
    textAwayTimeCurrentEng->fontSize = 34;
    textAwayTimeMaxEng = &field(ScreenStyle::AddParagraph(box, "textAwayTimeMaxEng", "", 150, 30));
    textAwayTimeMaxEng->fontSize = 20;
    textAwayTimeMaxEng->color = ScreenStyle::mutedText;

    panelResourcesEng = &field(box.AddChild<Panel>("panelResourcesEng"));
    // The list ends at 190 + 290 = 480, just above the video button at 496.
    panelResourcesEng->Place(24, 190, rowsWidth, 290);
    panelResourcesEng->backgroundColor = ScreenStyle::insetColor;
    contentIdleTimeEng = &field(panelResourcesEng->AddChild<Panel>("contentIdleTimeEng"));
    contentIdleTimeEng->Stretch(4);
    contentIdleTimeEng->layout = PanelLayout::Vertical;
    contentIdleTimeEng->spacing = 4;
    contentIdleTimeEng->scrollable = true;

    buttonShowAdEng = &field(ScreenStyle::AddDialogButton(box, "buttonShowAdEng", "", 496));
    FixedText::Bind(*buttonShowAdEng->label(), "idle.tripleWithVideo");
    // The listeners capture this, so the IdlePanel must stay at its address for as long as the
    // buttons can be pressed.
    buttonShowAdEng->onClick.AddSceneListener([this] { ShowAdIdleTime(); });
    buttonCloseIdleTimeEng = &field(ScreenStyle::AddDialogButton(box, "buttonCloseIdleTimeEng", "", 566));
    FixedText::Bind(*buttonCloseIdleTimeEng->label(), "idle.collect");
    buttonCloseIdleTimeEng->onClick.AddSceneListener([this] { ClosePanelIdleTime(); });
    panelIdleTimeEng = &dialog;
}

float IdlePanel::LoadLastSession(bool showResourcesInIdlePanel) {
    Global::IdleReturn idle = Global::ReturnFromAbsence();
    // A second return while the panel is open adds to the waiting yield; the panel shows the sum.
    if (idle.showPanel) Fill(idle.pendingSeconds, showResourcesInIdlePanel);
    // The seconds are returned even when the panel isn't shown.
    return idle.pendingSeconds;
}

// With showResources off or no items, the list and the video button are hidden and only the times
// appear.
void IdlePanel::Fill(float availableSeconds, bool showResources) {
    shownSeconds = availableSeconds;
    const bool listed = showResources && !Global::resourcesIdleTime.empty();
    if (listed) {
        // Brings the number of rows to the number of items, which the child(i) lookups below rely
        // on. Rows left from an earlier opening are reused.
        UIUtils::BalanceTemplates(*idleTimeSlotTemplate, static_cast<int>(Global::resourcesIdleTime.size()),
                                  *contentIdleTimeEng);
        for (size_t i = 0; i < Global::resourcesIdleTime.size(); ++i) {
            UIQuestTaskSlot row(*contentIdleTimeEng->child(i));
            row.image->sprite = Global::resourcesIdleTime[i].item->image;
            row.toggle->SetActive(false);
        }
        contentIdleTimeEng->scrollOffset = 0;
    }
    // This has to come before ShowTexts, which skips the row texts while the resource panel is
    // inactive.
    panelResourcesEng->SetActive(listed);
    buttonShowAdEng->SetActive(listed);
    ShowTexts();
    DialogQueue::Open(*panelIdleTimeEng);
}

void IdlePanel::ShowTexts() {
    // Remembering the language here lets Update rewrite the texts once per switch and not on every
    // frame.
    shownLanguage = Global::language;
    textAwayTimeCurrentEng->text = Utils::PrettySeconds(shownSeconds);
    textAwayTimeMaxEng->text =
        Texts::Format("idle.maxAway", {{"time", Utils::PrettySeconds(Global::availableIdleAwaySeconds)}});
    if (!panelResourcesEng->activeSelf()) return;
    const std::vector<ScriptableItemAndAmount>& list = Global::resourcesIdleTime;
    // The list is read live and may have changed since Fill made the rows, so the loop stops at
    // the shorter of the two: 4 items over 3 rows write 3 texts.
    for (size_t i = 0; i < list.size() && i < contentIdleTimeEng->childCount(); ++i) {
        UIQuestTaskSlot row(*contentIdleTimeEng->child(i));
        ContentLanguage::Apply(*row.textName,
                               Texts::Format("idle.row", {{"item", ContentTexts::Name(*list[i].item)},
                                                          {"amount", Texts::Number(list[i].amount)}}));
    }
}

void IdlePanel::Update(bool videoReady) {
    buttonShowAdEng->interactable = videoReady;
    // A closed panel needs no rewrite, because Fill writes the texts afresh at the next opening.
    if (panelIdleTimeEng->activeSelf() && shownLanguage != Global::language) ShowTexts();
}

// Closing is what pays out the waiting yield, so hiding the panel in another way would leave it
// ungranted.
void IdlePanel::ClosePanelIdleTime() {
    UIAudio::Click();
    panelIdleTimeEng->SetActive(false);
    Global::ApplyIdleTime();
}

void IdlePanel::ShowAdIdleTime() {
    UIAudio::Click();
    // Without the ad component the press only makes its click. The panel stays open meanwhile, and
    // the reward arrives through GrantWithVideo.
    if (GameADS::singleton) GameADS::singleton->ShowRewardedVideo(static_cast<int>(AdsType::idleTime));
}
