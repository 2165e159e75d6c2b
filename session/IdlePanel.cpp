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

IdlePanel::Version IdlePanel::English() {
    return {panelIdleTimeEng,   textAwayTimeCurrentEng, textAwayTimeMaxEng,    panelResourcesEng,
            contentIdleTimeEng, buttonShowAdEng,        buttonCloseIdleTimeEng};
}

IdlePanel::Version IdlePanel::Russian() {
    return {panelIdleTimeRus,   textAwayTimeCurrentRus, textAwayTimeMaxRus,    panelResourcesRus,
            contentIdleTimeRus, buttonShowAdRus,        buttonCloseIdleTimeRus};
}

IdlePanel::IdlePanel(const ScreenFields& field, Widget& parent) {
    idleTimeSlotTemplate = UIQuestTaskSlot::CreateTemplate(rowsWidth);
    Build(field, parent, English(), "Eng");
    Build(field, parent, Russian(), "Rus");
}

void IdlePanel::GrantWithVideo() {
    Global::GrantIdleTimeWithVideo();
    ClosePanelIdleTime();
}

void IdlePanel::Build(const ScreenFields& field, Widget& parent, Version version, const std::string& suffix) {
    Panel& dialog = field(ScreenStyle::AddDialog(parent, "panelIdleTime" + suffix, boxHeight));
    Panel& box = ScreenStyle::DialogBox(dialog);
    FixedText::Bind(ScreenStyle::AddTitle(box, ""), "idle.title");
    Text& awayFor = FixedText::Bind(ScreenStyle::AddParagraph(box, "caption", "", 70, 30), "idle.awayFor");
    awayFor.color = ScreenStyle::mutedText;
    version.textAwayTimeCurrent =
        &field(ScreenStyle::AddParagraph(box, "textAwayTimeCurrent" + suffix, "", 100, 46));
    version.textAwayTimeCurrent->fontSize = 34;
    version.textAwayTimeMax = &field(ScreenStyle::AddParagraph(box, "textAwayTimeMax" + suffix, "", 150, 30));
    version.textAwayTimeMax->fontSize = 20;
    version.textAwayTimeMax->color = ScreenStyle::mutedText;

    version.panelResources = &field(box.AddChild<Panel>("panelResources" + suffix));
    version.panelResources->Place(24, 190, rowsWidth, 290);
    version.panelResources->backgroundColor = ScreenStyle::insetColor;
    version.contentIdleTime = &field(version.panelResources->AddChild<Panel>("contentIdleTime" + suffix));
    version.contentIdleTime->Stretch(4);
    version.contentIdleTime->layout = PanelLayout::Vertical;
    version.contentIdleTime->spacing = 4;
    version.contentIdleTime->scrollable = true;

    version.buttonShowAd = &field(ScreenStyle::AddDialogButton(box, "buttonShowAd" + suffix, "", 496));
    FixedText::Bind(*version.buttonShowAd->label(), "idle.tripleWithVideo");
    version.buttonShowAd->onClick.AddSceneListener([this] { ShowAdIdleTime(); });
    version.buttonClose = &field(ScreenStyle::AddDialogButton(box, "buttonCloseIdleTime" + suffix, "", 566));
    FixedText::Bind(*version.buttonClose->label(), "idle.collect");
    version.buttonClose->onClick.AddSceneListener([this] { ClosePanelIdleTime(); });
    version.panel = &dialog;
}

float IdlePanel::LoadLastSession(bool showResourcesInIdlePanel) {
    Global::IdleReturn idle = Global::ReturnFromAbsence();
    // A second return while the panel is open adds to the waiting yield; the panel shows the sum.
    if (idle.showPanel) Fill(ContentLanguage::InRussian(), idle.pendingSeconds, showResourcesInIdlePanel);
    return idle.pendingSeconds;
}

void IdlePanel::Fill(bool russian, float availableSeconds, bool showResources) {
    Version version = russian ? Russian() : English();
    version.textAwayTimeCurrent->text = Utils::PrettySeconds(availableSeconds);
    version.textAwayTimeMax->text =
        Texts::Format("idle.maxAway", {{"time", Utils::PrettySeconds(Global::availableIdleAwaySeconds)}});

    const std::vector<ScriptableItemAndAmount>& list = Global::resourcesIdleTime;
    const bool listed = showResources && !list.empty();
    if (listed) {
        UIUtils::BalanceTemplates(*idleTimeSlotTemplate, static_cast<int>(list.size()),
                                  *version.contentIdleTime);
        for (size_t i = 0; i < list.size(); ++i) {
            UIQuestTaskSlot row(*version.contentIdleTime->child(i));
            const ScriptableItem& item = *list[i].item;
            row.image->sprite = item.image;
            ContentLanguage::Apply(*row.textName,
                                   Texts::Format("idle.row", {{"item", ContentTexts::Name(item)},
                                                              {"amount", Texts::Number(list[i].amount)}}));
            row.toggle->SetActive(false);
        }
        version.contentIdleTime->scrollOffset = 0;
    }
    version.panelResources->SetActive(listed);
    version.buttonShowAd->SetActive(listed);
    DialogQueue::Open(*version.panel);
}

void IdlePanel::Update(bool videoReady) {
    buttonShowAdEng->interactable = videoReady;
    buttonShowAdRus->interactable = videoReady;
}

void IdlePanel::ClosePanelIdleTime() {
    UIAudio::Click();
    panelIdleTimeEng->SetActive(false);
    panelIdleTimeRus->SetActive(false);
    Global::ApplyIdleTime();
}

void IdlePanel::ShowAdIdleTime() {
    UIAudio::Click();
    if (GameADS::singleton) GameADS::singleton->ShowRewardedVideo(static_cast<int>(AdsType::idleTime));
}
