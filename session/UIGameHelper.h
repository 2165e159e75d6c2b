#pragma once
// The play session in the game scene: the first-start chapter panel and start resources, the
// beta notice, the return from absence, the hunters' and water workers' income, the slow growth
// of the population, the gift offered for a rewarded video, the rate prompt, and saving on pause
// and quit.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "session/IdlePanel.h"
#include "state/ContentDefinitions.h"
#include "state/content/SceneData.h"
#include "ui/ScreenFields.h"

// From assets/scenes/game/UIGameHelper.json: the start resources, the gift list and the first
// chapter's introduction, one title and text per language (Eng, Rus, Ita, Ger, Fre, Spa; an
// empty one reads in English).
struct UIGameHelperSceneData {
    bool showResourcesInIdlePanel = true;
    std::vector<ScriptableItemAndAmount> resourcesListOnStart;
    std::vector<const ScriptableItem*> adsReward;
    std::array<std::string, 6> chapterTitle, chapterText;
};

class UIGameHelper : public Component {
public:
    static inline UIGameHelper* singleton = nullptr;
    static inline UIGameHelperSceneData sceneData;
    static void ReadSceneData(SceneData& data);

    static constexpr float updateResourcePeriod = 10;
    static constexpr float rewardOfferDelay = 30;
    static constexpr float rewardOfferPeriod = 300;
    static constexpr float rateUsAfterSeconds = 900;

    // The panels go under parent (the interface root of the game scene).
    explicit UIGameHelper(Widget& parent);
    ~UIGameHelper() override;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update(float dt) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The chapter introduction and the start resources of a first start.
    void FirstLogin();
    void ShowChapter();
    void LoadLastSession();
    void UpdateResource();
    void ShowRewardForeAds();
    // buttonRewardForAds: picks the gift and opens the offer.
    void OpenRewardForAds();
    void ShowAdInGame();
    // The mainWindows video was watched to the end: the gift.
    void AddRewardForAds();
    // The idleTime video was watched to the end.
    void GrantIdleTimeWithVideo() { idlePanel->GrantWithVideo(); }
    void CloseRewardForAds();
    void ClosePanelBeta();
    void CloseChapter();
    // The chapter introduction is open or waiting its turn.
    bool ChapterWaiting() const;
    void ClosePanelIdleTime();
    void ShowAdIdleTime();
    void UpdateInhabitantsByTime();

    bool showResourcesInIdlePanel = true;
    std::vector<ScriptableItemAndAmount> resourcesListOnStart;
    // One panel each, in the player's language; the names stay those scripts and tests know.
    Panel* panelChapterEng = nullptr;
    Panel* panelBetaEng = nullptr;
    Toggle* toggleInfoEng = nullptr;
    // panelIdleTimeEng and the rest of the idle panel.
    std::unique_ptr<IdlePanel> idlePanel;
    std::vector<const ScriptableItem*> adsReward;
    Button* buttonRewardForAds = nullptr;
    Panel* panelRewardForAds = nullptr;
    Text* textInfo = nullptr;
    Image* adsImage = nullptr;
    Text* textAmount = nullptr;
    Button* buttonWatchAd = nullptr;
    Button* buttonCloseRewardForAds = nullptr;
    ScriptableItemAndAmount rewardForWatchAd;
    bool showRateUs = false;
    bool giftOffered = false;  // the gift button waits for a moment with no screen or dialog open
    float availableSeconds = 0;

private:
    void BuildScreen();
    void BuildChapterPanel();
    void BuildBetaPanel();
    // The chapter's title and text are content, not keyed texts: shown anew while the panel is open.
    void ShowChapterTexts();
    void BuildRewardForAds();
    Routine PopulationRoutine();

    bool chapterWaiting = false;
    Text* textChapterTitle = nullptr;
    Text* textChapter = nullptr;
    Widget& parent;
    const ScreenFields field{*this, "UIGameHelper"};
};
