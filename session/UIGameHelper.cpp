#include "session/UIGameHelper.h"

#include "buildings/Workforce.h"
#include "economy/Ledger.h"
#include "economy/ResourceTracking.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/engine/Scene.h"
#include "quests/QuestEngine.h"
#include "rewards/GameADS.h"
#include "session/UIRateUs.h"
#include "state/IdleAllowance.h"
#include "state/PlayerHooks.h"
#include "state/SaveBackups.h"
#include "state/SaveStore.h"
#include "ui/ContentLanguage.h"
#include "ui/DialogQueue.h"
#include "ui/GameSaving.h"
#include "ui/ScreenStyle.h"
#include "ui/UIAudio.h"
#include "ui/UILanguages.h"
#include "ui/UISettings.h"

namespace {

const Sprite giftIcon{"ui/gift.png"};

bool VideoReady() {
    return GameADS::singleton && GameADS::singleton->IsRewardedVideoReady();
}

UIGameHelperSceneData::Texts ReadTexts(SceneData& data, const std::string& suffix) {
    return {data.String("chapterTitle" + suffix),    data.String("chapterText" + suffix),
            data.String("chapterContinue" + suffix), data.String("betaTitle" + suffix),
            data.String("betaText" + suffix),        data.String("betaToggle" + suffix),
            data.String("betaClose" + suffix),       data.String("giftWatch" + suffix),
            data.String("giftClose" + suffix)};
}

}  // namespace

void UIGameHelper::ReadSceneData(SceneData& data) {
    sceneData.showResourcesInIdlePanel = data.Bool("showResourcesInIdlePanel");
    sceneData.resourcesListOnStart = data.ItemsAndAmounts("resourcesListOnStart");
    sceneData.adsReward = data.Items("adsReward");
    sceneData.eng = ReadTexts(data, "Eng");
    sceneData.rus = ReadTexts(data, "Rus");
}

UIGameHelper::UIGameHelper(Widget& parent) : parent(parent) {
    singleton = this;
}

UIGameHelper::~UIGameHelper() {
    if (singleton != this) return;
    singleton = nullptr;
}

void UIGameHelper::Awake() {
    showResourcesInIdlePanel = sceneData.showResourcesInIdlePanel;
    resourcesListOnStart = sceneData.resourcesListOnStart;
    adsReward = sceneData.adsReward;
    BuildScreen();
}

void UIGameHelper::BuildScreen() {
    buttonRewardForAds = &field(parent.AddChild<Button>("buttonRewardForAds"));
    // In the top bar, left of the notifications bell: nothing of a screen lies under it.
    buttonRewardForAds->anchorMin = buttonRewardForAds->anchorMax = {1, 0};
    buttonRewardForAds->offsetMin = {-130, 6};
    buttonRewardForAds->offsetMax = {-78, 58};
    buttonRewardForAds->sprite = &giftIcon;
    buttonRewardForAds->color = ScreenStyle::untinted;
    buttonRewardForAds->SetActive(false);

    BuildRewardForAds();
    panelChapterEng = &BuildChapterPanel("panelChapterEng", sceneData.eng, FontSet::English);
    panelChapterRus = &BuildChapterPanel("panelChapterRus", sceneData.rus, FontSet::Russian);
    panelBetaEng =
        &BuildBetaPanel("panelBetaEng", "toggleInfoEng", toggleInfoEng, sceneData.eng, FontSet::English);
    panelBetaRus =
        &BuildBetaPanel("panelBetaRus", "toggleInfoRus", toggleInfoRus, sceneData.rus, FontSet::Russian);
    // Over the notices: it opens on a return, the latest thing to tell the player.
    idlePanel = std::make_unique<IdlePanel>(field, parent);
}

Panel& UIGameHelper::BuildChapterPanel(const char* name, const UIGameHelperSceneData::Texts& texts,
                                       FontSet fonts) {
    Panel& dialog = field(ScreenStyle::AddDialog(parent, name, 440));
    Panel& box = ScreenStyle::DialogBox(dialog);
    ScreenStyle::AddTitle(box, texts.chapterTitle);
    ScreenStyle::AddParagraph(box, "text", texts.chapterText, 80, 270).fontSize = 25;
    Button& next =
        field.Inside(dialog)(ScreenStyle::AddDialogButton(box, "buttonContinue", texts.chapterContinue, 360));
    next.onClick.AddSceneListener([this] { CloseChapter(); });
    ScreenStyle::UseFontSet(dialog, fonts);
    return dialog;
}

Panel& UIGameHelper::BuildBetaPanel(const char* panelName, const char* toggleName, Toggle*& toggle,
                                    const UIGameHelperSceneData::Texts& texts, FontSet fonts) {
    Panel& dialog = field(ScreenStyle::AddDialog(parent, panelName, 440));
    Panel& box = ScreenStyle::DialogBox(dialog);
    ScreenStyle::AddTitle(box, texts.betaTitle);
    ScreenStyle::AddParagraph(box, "text", texts.betaText, 72, 200);
    toggle = &field(box.AddChild<Toggle>(toggleName));
    toggle->Place(40, 290, 400, 44);
    toggle->color = ScreenStyle::untinted;
    Text* label = toggle->label();
    label->offsetMin = {56, 0};
    label->alignment = TextAlignment::Left;
    label->fontSize = 22;
    label->color = ScreenStyle::darkText;
    label->text = texts.betaToggle;
    Button& close =
        field.Inside(dialog)(ScreenStyle::AddDialogButton(box, "buttonClose", texts.betaClose, 356));
    close.onClick.AddSceneListener([this] { ClosePanelBeta(); });
    ScreenStyle::UseFontSet(dialog, fonts);
    return dialog;
}

void UIGameHelper::BuildRewardForAds() {
    panelRewardForAds = &field(ScreenStyle::AddDialog(parent, "panelRewardForAds", 440));
    Panel& box = ScreenStyle::DialogBox(*panelRewardForAds);
    textInfo = &field(ScreenStyle::AddParagraph(box, "textInfo", "", 24, 80));
    adsImage = &field(box.AddChild<Image>("adsImage"));
    adsImage->anchorMin = adsImage->anchorMax = {0.5f, 0};
    adsImage->offsetMin = {-56, 110};
    adsImage->offsetMax = {56, 222};
    adsImage->raycastTarget = false;
    textAmount = &field(ScreenStyle::AddParagraph(box, "textAmount", "", 232, 40));
    textAmount->fontSize = 26;
    buttonWatchAd = &field(ScreenStyle::AddDialogButton(box, "buttonWatchAd", "", 290));
    buttonWatchAd->onClick.AddSceneListener([this] { ShowAdInGame(); });
    buttonCloseRewardForAds = &field(ScreenStyle::AddDialogButton(box, "buttonCloseRewardForAds", "", 362));
    buttonCloseRewardForAds->onClick.AddSceneListener([this] { CloseRewardForAds(); });
}

void UIGameHelper::OnEnable() {
    if (UIAudio::singleton) UIAudio::singleton->SetPreferense();
    if (UILanguages::singleton) UILanguages::singleton->LoadLanguages();
}

void UIGameHelper::Start() {
    if (!Global::disableBetaPanel) {
        DialogQueue::Open(*ContentLanguage::Pick(panelBetaEng, panelBetaRus));
        for (Toggle* toggle : {toggleInfoEng, toggleInfoRus})
            toggle->onValueChanged.AddListener([](bool on) { Global::disableBetaPanel = on; });
    }
    if (Global::firstLogin) {
        FirstLogin();
        Global::StartIdleAllowance();
    }
    LoadLastSession();
    GameSaving::TellStartNotice();
    PlayerHooks::CheckQuests();
    if (Global::firstLogin) ResourceTracking::FollowCurrentQuest();
    InvokeRepeating([this] { UpdateResource(); }, updateResourcePeriod, updateResourcePeriod);
    InvokeRepeating([this] { ShowRewardForeAds(); }, rewardOfferDelay, rewardOfferPeriod);
    StartRoutine(PopulationRoutine());
    if (auto* settings = scene().FindComponent<UISettings>()) settings->SetNotificationsSettings();
    buttonRewardForAds->onClick.AddSceneListener([this] { OpenRewardForAds(); });
}

void UIGameHelper::Update(float /*dt*/) {
    if (Time::realtimeSinceStartup >= rateUsAfterSeconds && !showRateUs) {
        showRateUs = true;
        if (UIRateUs::singleton) UIRateUs::singleton->Show(DialogQueue::When::quiet);
    }
    if (giftOffered && DialogQueue::Quiet()) {
        giftOffered = false;
        buttonRewardForAds->SetActive(true);
    }
    idlePanel->Update(VideoReady());
}

void UIGameHelper::OnApplicationPause(bool paused) {
    if (paused) {
        if (GameSaving::SaveAndTell()) Global::BackupAtPause(Clock::UtcNow());
    } else
        LoadLastSession();
}

void UIGameHelper::OnApplicationQuit() {
    Log::Info("quit");
    if (GameSaving::SaveAndTell()) Global::BackupAtQuit(Clock::UtcNow());
}

void UIGameHelper::FirstLogin() {
    ShowChapter();
    for (const ScriptableItemAndAmount& resource : resourcesListOnStart) Global::AddResource(resource);
}

void UIGameHelper::ShowChapter() {
    DialogQueue::Open(*ContentLanguage::Pick(panelChapterEng, panelChapterRus));
    chapterWaiting = true;
}

void UIGameHelper::LoadLastSession() {
    availableSeconds = idlePanel->LoadLastSession(showResourcesInIdlePanel);
}

void UIGameHelper::ClosePanelIdleTime() {
    idlePanel->ClosePanelIdleTime();
}

void UIGameHelper::ShowAdIdleTime() {
    idlePanel->ShowAdIdleTime();
}

void UIGameHelper::UpdateResource() {
    // Copies: AddResource changes the list while we walk it.
    const std::vector<Resource> resources = Global::resources;
    for (const Resource& resource : resources) {
        if (!resource.item) continue;
        int32_t workers = 0;
        if (resource.item->miningMethod == MiningMethod::hunters && Global::workersHunters > 0)
            workers = Global::workersHunters;
        else if (resource.item->miningMethod == MiningMethod::water && Global::workersWater > 0)
            workers = Global::workersWater;
        if (workers == 0) continue;
        const float amount = Global::amountBoost * static_cast<float>(workers);
        Global::AddResource({resource.item, static_cast<int64_t>(amount)});
    }
}

void UIGameHelper::ShowRewardForeAds() {
    if (VideoReady() && !adsReward.empty() && !buttonRewardForAds->activeSelf()) giftOffered = true;
}

void UIGameHelper::OpenRewardForAds() {
    UIAudio::Click();
    if (adsReward.empty()) return;
    const ScriptableItem* item = adsReward[Random::Range(0, static_cast<int>(adsReward.size()))];
    const FontSet fonts = ContentLanguage::CurrentFontSet();
    textAmount->font.set = fonts;
    textInfo->font.set = fonts;
    const int64_t freeSpace = Global::FreeSpaceInStorage(item);
    const int64_t amount = freeSpace <= 1 ? Random::Range(1, 5) : freeSpace / 2;
    if (ContentLanguage::HasTexts()) {
        textInfo->text = ContentLanguage::Pick("would you like to watch an ad to get a reward?",
                                               "Хотите ли вы посмотреть рекламу что бы получить награду ");
        textAmount->text = ContentLanguage::Pick("Amount : ", "Колличество : ") + std::to_string(amount);
        const UIGameHelperSceneData::Texts* captions = ContentLanguage::Pick(&sceneData.eng, &sceneData.rus);
        buttonWatchAd->label()->text = captions->giftWatch;
        buttonCloseRewardForAds->label()->text = captions->giftClose;
    }
    ScreenStyle::UseFontSet(*panelRewardForAds, fonts);
    adsImage->sprite = item->image;
    DialogQueue::Open(*panelRewardForAds);
    rewardForWatchAd = {item, amount};
}

void UIGameHelper::ShowAdInGame() {
    UIAudio::Click();
    if (GameADS::singleton) GameADS::singleton->ShowRewardedVideo(static_cast<int>(AdsType::mainWindows));
    buttonRewardForAds->SetActive(false);
    panelRewardForAds->SetActive(false);
}

void UIGameHelper::AddRewardForAds() {
    if (rewardForWatchAd.item) Global::AddResource(rewardForWatchAd);
}

// Declining keeps the gift button, so the offer can still be taken later.
void UIGameHelper::CloseRewardForAds() {
    UIAudio::Click();
    panelRewardForAds->SetActive(false);
}

void UIGameHelper::ClosePanelBeta() {
    UIAudio::Click();
    panelBetaEng->SetActive(false);
    panelBetaRus->SetActive(false);
}

void UIGameHelper::CloseChapter() {
    UIAudio::Click();
    chapterWaiting = false;
    panelChapterEng->SetActive(false);
    panelChapterRus->SetActive(false);
}

bool UIGameHelper::ChapterWaiting() const {
    return chapterWaiting;
}

void UIGameHelper::UpdateInhabitantsByTime() {
    if (Global::inhabitantsCurrent < Global::AvailableInhabitantsMax()) ++Global::inhabitantsCurrent;
}

Routine UIGameHelper::PopulationRoutine() {
    for (;;) {
        co_await WaitForSeconds{static_cast<float>(Random::Range(60, 200))};
        UpdateInhabitantsByTime();
    }
}
