/*
 * Runs the play session of the game scene and builds its dialogs. Awake copies the static scene
 * data, so ReadSceneData has to come before it; Start opens the first dialogs, settles the absence
 * and starts the repeating work, and Update shows what must wait for a time or a quiet screen. A
 * gift passes from the timer (giftOffered) to Update, which shows the button, then to
 * OpenRewardForAds, which fixes item and amount, and to ShowAdInGame. The video hook finally calls
 * AddRewardForAds.
 */
#include "session/UIGameHelper.h"

#include "economy/Ledger.h"
#include "economy/ResourceTracking.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/engine/Scene.h"
#include "quests/QuestEngine.h"
#include "rewards/GameADS.h"
#include "state/ContentTexts.h"
#include "state/IdleAllowance.h"
#include "state/PlayerHooks.h"
#include "state/SaveBackups.h"
#include "state/SaveStore.h"
#include "state/Texts.h"
#include "state/Workforce.h"
#include "ui/ContentLanguage.h"
#include "ui/DialogQueue.h"
#include "ui/FixedText.h"
#include "ui/GameSaving.h"
#include "ui/ScreenStyle.h"
#include "ui/UIAudio.h"
#include "ui/UILanguages.h"
#include "ui/UIRateUs.h"
#include "ui/UISettings.h"

namespace {

const Sprite giftIcon{"ui/gift.png"};

bool VideoReady() {
    return GameADS::singleton && GameADS::singleton->IsRewardedVideoReady();
}

// key + "Eng" is required; the other languages may be left out and read in English.
std::array<std::string, 6> ReadVersions(SceneData& data, const std::string& key) {
    std::array<std::string, 6> versions;
    for (Languages language : allLanguages) {
        const std::string name = key + LanguageName(language);
        // English skips the Has test, so a missing English text is treated by data.String like any
        // other required key. Another language that is missing leaves its slot empty.
        if (language == Languages::Eng || data.Has(name))
            versions[static_cast<std::size_t>(language)] = data.String(name);
    }
    return versions;
}

// Passes pointers, not copies, to Choose. The result may refer into versions and must not outlive
// it.
const std::string& InLanguage(const std::array<std::string, 6>& versions) {
    ContentTexts::Versions pointers{};
    for (std::size_t i = 0; i < versions.size(); ++i) pointers[i] = &versions[i];
    return ContentTexts::Choose(pointers);
}

}  // namespace

void UIGameHelper::ReadSceneData(SceneData& data) {
    sceneData.showResourcesInIdlePanel = data.Bool("showResourcesInIdlePanel");
    sceneData.resourcesListOnStart = data.ItemsAndAmounts("resourcesListOnStart");
    sceneData.adsReward = data.Items("adsReward");
    sceneData.chapterTitle = ReadVersions(data, "chapterTitle");
    sceneData.chapterText = ReadVersions(data, "chapterText");
}

UIGameHelper::UIGameHelper(Widget& parent) : parent(parent) {
    singleton = this;
}

UIGameHelper::~UIGameHelper() {
    // A newer instance may have taken over the singleton already; clearing it here would cut that
    // one off.
    if (singleton != this) return;
    singleton = nullptr;
}

void UIGameHelper::Awake() {
    // Copied per instance, so changing these members leaves the static scene data as it was read.
    showResourcesInIdlePanel = sceneData.showResourcesInIdlePanel;
    resourcesListOnStart = sceneData.resourcesListOnStart;
    adsReward = sceneData.adsReward;
    BuildScreen();
}

void UIGameHelper::BuildScreen() {
    buttonRewardForAds = &field(parent.AddChild<Button>("buttonRewardForAds"));
    // In the top bar, left of the notifications bell: nothing of a screen lies under it.
    buttonRewardForAds->anchorMin = buttonRewardForAds->anchorMax = {1, 0};
    // Measured from the top right corner: 130 to 78 units in from the right edge and 6 to 58 down,
    // a square of 52.
    buttonRewardForAds->offsetMin = {-130, 6};
    buttonRewardForAds->offsetMax = {-78, 58};
    buttonRewardForAds->sprite = &giftIcon;
    buttonRewardForAds->color = ScreenStyle::untinted;
    // Hidden until Update finds an offer pending and the screen quiet.
    buttonRewardForAds->SetActive(false);

    BuildRewardForAds();
    BuildChapterPanel();
    BuildBetaPanel();
    // Over the notices: it opens on a return, the latest thing to tell the player.
    idlePanel = std::make_unique<IdlePanel>(field, parent);
}

void UIGameHelper::BuildChapterPanel() {
    panelChapterEng = &field(ScreenStyle::AddDialog(parent, "panelChapterEng", 440));
    Panel& box = ScreenStyle::DialogBox(*panelChapterEng);
    textChapterTitle = &ScreenStyle::AddTitle(box, "");
    textChapter = &ScreenStyle::AddParagraph(box, "text", "", 80, 270);
    textChapter->fontSize = 25;
    // Title and text were added empty above; this fills them through the same path Update uses
    // while the panel is open, so a change of language reaches them.
    ShowChapterTexts();
    Button& next = field.Inside(*panelChapterEng)(ScreenStyle::AddDialogButton(box, "buttonContinue", "", 360));
    FixedText::Bind(*next.label(), "helper.continue");
    next.onClick.AddSceneListener([this] { CloseChapter(); });
}

void UIGameHelper::ShowChapterTexts() {
    ContentLanguage::Apply(*textChapterTitle, InLanguage(sceneData.chapterTitle));
    ContentLanguage::Apply(*textChapter, InLanguage(sceneData.chapterText));
}

void UIGameHelper::BuildBetaPanel() {
    panelBetaEng = &field(ScreenStyle::AddDialog(parent, "panelBetaEng", 440));
    Panel& box = ScreenStyle::DialogBox(*panelBetaEng);
    FixedText::Bind(ScreenStyle::AddTitle(box, ""), "helper.betaTitle");
    FixedText::Bind(ScreenStyle::AddParagraph(box, "text", "", 72, 200), "helper.betaText");
    toggleInfoEng = &field(box.AddChild<Toggle>("toggleInfoEng"));
    toggleInfoEng->Place(40, 290, 400, 44);
    toggleInfoEng->color = ScreenStyle::untinted;
    Text* label = toggleInfoEng->label();
    label->offsetMin = {56, 0};
    label->alignment = TextAlignment::Left;
    label->fontSize = 22;
    label->color = ScreenStyle::darkText;
    FixedText::Bind(*label, "helper.betaDontShow");
    Button& close =
        field.Inside(*panelBetaEng)(ScreenStyle::AddDialogButton(box, "buttonClose", "", 356));
    FixedText::Bind(*close.label(), "dialog.ok");
    close.onClick.AddSceneListener([this] { ClosePanelBeta(); });
}

void UIGameHelper::BuildRewardForAds() {
    panelRewardForAds = &field(ScreenStyle::AddDialog(parent, "panelRewardForAds", 440));
    Panel& box = ScreenStyle::DialogBox(*panelRewardForAds);
    textInfo = &field(ScreenStyle::AddParagraph(box, "textInfo", "", 24, 80));
    FixedText::Bind(*textInfo, "helper.giftOffer");
    adsImage = &field(box.AddChild<Image>("adsImage"));
    adsImage->anchorMin = adsImage->anchorMax = {0.5f, 0};
    // With the anchor in the middle of the box, offsets of -56 to 56 and 110 to 222 give a centred
    // picture of 112 by 112.
    adsImage->offsetMin = {-56, 110};
    adsImage->offsetMax = {56, 222};
    adsImage->raycastTarget = false;
    textAmount = &field(ScreenStyle::AddParagraph(box, "textAmount", "", 232, 40));
    textAmount->fontSize = 26;
    buttonWatchAd = &field(ScreenStyle::AddDialogButton(box, "buttonWatchAd", "", 290));
    FixedText::Bind(*buttonWatchAd->label(), "helper.giftWatch");
    buttonWatchAd->onClick.AddSceneListener([this] { ShowAdInGame(); });
    buttonCloseRewardForAds = &field(ScreenStyle::AddDialogButton(box, "buttonCloseRewardForAds", "", 362));
    FixedText::Bind(*buttonCloseRewardForAds->label(), "helper.giftDecline");
    buttonCloseRewardForAds->onClick.AddSceneListener([this] { CloseRewardForAds(); });
}

void UIGameHelper::OnEnable() {
    if (UIAudio::singleton) UIAudio::singleton->SetPreferense();
    if (UILanguages::singleton) UILanguages::singleton->LoadLanguages();
}

void UIGameHelper::Start() {
    if (!Global::disableBetaPanel) {
        DialogQueue::Open(*panelBetaEng);
        // The toggle writes to the global setting with each change, so ClosePanelBeta has nothing
        // left to store.
        toggleInfoEng->onValueChanged.AddListener([](bool on) { Global::disableBetaPanel = on; });
    }
    // On a first start the resources and the idle allowance come before LoadLastSession and the
    // quest check, so both already work on the stocked state.
    if (Global::firstLogin) {
        FirstLogin();
        Global::StartIdleAllowance();
    }
    LoadLastSession();
    GameSaving::TellStartNotice();
    // Reaches the quest screen through the installed hooks, so PlayerHooksInstaller must have
    // woken before this runs.
    PlayerHooks::CheckQuests();
    if (Global::firstLogin) ResourceTracking::FollowCurrentQuest();
    // Income first comes after 10 seconds and then every 10. The gift is tried at 30 seconds, then
    // at 330, 630 and so on.
    InvokeRepeating([this] { UpdateResource(); }, updateResourcePeriod, updateResourcePeriod);
    InvokeRepeating([this] { ShowRewardForeAds(); }, rewardOfferDelay, rewardOfferPeriod);
    StartRoutine(PopulationRoutine());
    if (auto* settings = scene().FindComponent<UISettings>()) settings->SetNotificationsSettings();
    buttonRewardForAds->onClick.AddSceneListener([this] { OpenRewardForAds(); });
}

void UIGameHelper::Update(float /*dt*/) {
    if (Time::realtimeSinceStartup >= rateUsAfterSeconds && !showRateUs) {
        // Set before the lookup, so the prompt is tried once per instance even if there is no rate
        // screen. The time compared counts from the start of the app, not of this scene.
        showRateUs = true;
        if (UIRateUs::singleton) UIRateUs::singleton->Show(DialogQueue::When::quiet);
    }
    // The timer only raises the flag; the button appears here, in the first frame without an open
    // screen or dialog, and the flag is used up.
    if (giftOffered && DialogQueue::Quiet()) {
        giftOffered = false;
        buttonRewardForAds->SetActive(true);
    }
    idlePanel->Update(VideoReady());
    if (panelChapterEng->activeSelf()) ShowChapterTexts();
}

void UIGameHelper::OnApplicationPause(bool paused) {
    if (paused) {
        // The backup is made only when the save reports success. Coming back takes the same path
        // as Start, so time in the background is handled like an absence between two runs.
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
    DialogQueue::Open(*panelChapterEng);
    // Set when the panel is handed to the queue, not when it shows, since another dialog may be
    // ahead of it. Only CloseChapter clears it.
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

// Pays the hunters' and water workers' income for one period. Only items that already have an
// entry in Global::resources are paid, and each item of a method gets the full number of workers,
// not a share: 3 water workers with a boost of 1 bring 3 of every water item listed.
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
        // The cast drops the fraction: 3 workers with a boost of 1.5 make 4.5, which is paid as 4.
        Global::AddResource({resource.item, static_cast<int64_t>(amount)});
    }
}

void UIGameHelper::ShowRewardForeAds() {
    // A button still on show blocks a new offer, and the offer is a flag, so missed gifts do not
    // pile up.
    if (VideoReady() && !adsReward.empty() && !buttonRewardForAds->activeSelf()) giftOffered = true;
}

void UIGameHelper::OpenRewardForAds() {
    UIAudio::Click();
    if (adsReward.empty()) return;
    // Range leaves out its upper bound for integers, so the index stays within the list; the test
    // above keeps the list from being empty.
    const ScriptableItem* item = adsReward[Random::Range(0, static_cast<int>(adsReward.size()))];
    const int64_t freeSpace = Global::FreeSpaceInStorage(item);
    // Half the free space, rounded down: 100 free gives 50, 3 free gives 1. With 1 or less the
    // half would be 0 or below, so a random 1 to 4 is offered instead.
    const int64_t amount = freeSpace <= 1 ? Random::Range(1, 5) : freeSpace / 2;
    ContentLanguage::Apply(*textAmount, Texts::Format("helper.giftAmount", {{"amount", Texts::Number(amount)}}));
    adsImage->sprite = item->image;
    DialogQueue::Open(*panelRewardForAds);
    // Remembered so that the gift paid after the video is the one shown here. Opening the offer
    // again draws anew and replaces it.
    rewardForWatchAd = {item, amount};
}

void UIGameHelper::ShowAdInGame() {
    UIAudio::Click();
    // The purpose sent along is what later leads PayVideoReward to AddRewardForAds. The button and
    // panel go away without waiting for the video's outcome; the next offer comes from the timer.
    if (GameADS::singleton) GameADS::singleton->ShowRewardedVideo(static_cast<int>(AdsType::mainWindows));
    buttonRewardForAds->SetActive(false);
    panelRewardForAds->SetActive(false);
}

void UIGameHelper::AddRewardForAds() {
    // The test covers a reward that arrives while no offer has set an item.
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
}

void UIGameHelper::CloseChapter() {
    UIAudio::Click();
    chapterWaiting = false;
    panelChapterEng->SetActive(false);
}

bool UIGameHelper::ChapterWaiting() const {
    return chapterWaiting;
}

void UIGameHelper::UpdateInhabitantsByTime() {
    // If the maximum drops below the current number nobody is taken away; growth only stops until
    // there is room again.
    if (Global::inhabitantsCurrent < Global::AvailableInhabitantsMax()) ++Global::inhabitantsCurrent;
}

Routine UIGameHelper::PopulationRoutine() {
    for (;;) {
        // A new wait of 60 to 199 seconds is drawn for each inhabitant, and waiting first means
        // nobody arrives right at the start.
        co_await WaitForSeconds{static_cast<float>(Random::Range(60, 200))};
        UpdateInhabitantsByTime();
    }
}
