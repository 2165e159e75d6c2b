#pragma once
// The fortune wheel: three wheels of nine prizes, a spin for coins or, on the normal wheel, for a
// rewarded video once every timeAdRefresh minutes. The wheel steps round over frames, speeds up,
// slows down and stops on a sector whose prize is granted and shown in a result panel. The
// wheel buttons are locked while a spin runs, and the prize always comes from the wheel paid for.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "rewards/Fortune.h"
#include "state/ContentDefinitions.h"
#include "state/content/SceneData.h"
#include "ui/ScreenFields.h"

// From assets/scenes/game/UIFortune.json.
struct UIFortuneSceneData {
    int32_t timeAdRefresh = 30;
    std::vector<int32_t> coinsForTurn;  // by FortuneType
    std::vector<Reward> rewards, rewardsRare, rewardsLegendary;
    Color colorNormal{0.93f, 0.86f, 0.72f, 1};
    // The open button appears once this story quest is completed; null: from the start.
    const ScriptableQuest* openedByQuest = nullptr;
};

// One sector's picture on the wheel.
struct UIFortuneSlot {
    explicit UIFortuneSlot(Widget& slot);
    Image* image;
    Image* imageRarity;
    Text* textName;
    Text* textAmount;
};

class UIFortune : public Component {
public:
    static inline UIFortune* singleton = nullptr;

    static inline UIFortuneSceneData sceneData;
    static void ReadSceneData(SceneData& data);

    // The wheel's screen and its open button go under parent (the interface root).
    explicit UIFortune(Widget& parent);
    ~UIFortune() override;

    void Awake() override;
    void Update(float dt) override;

    // The free spin a watched video pays for: what the spin button does, without coins.
    void TurnForAds();
    // Grants sector index of the wheel the running spin was paid on.
    void AddReward(int index);
    void OpenPanelWhatBuying(const std::string& itemName, int32_t amount, const Sprite* logo);

    // The sector lists of a wheel, and of the wheel chosen now.
    const std::vector<Reward>& Rewards(FortuneType wheel) const;
    // The wheel's position in steps (0..17); it carries over from spin to spin.
    int position() const { return position_; }
    void SetPosition(int position) { position_ = position % Fortune::positions; }

    int32_t timeAdRefresh = 30;
    std::vector<int32_t> coinsForTurn;
    std::vector<Reward> rewards, rewardsRare, rewardsLegendary;
    FortuneType type = FortuneType::normal;
    Color colorNormal;
    int numberOfTurns = 0;
    int whatWeWin = 0;
    float startSpeed = 0.2f;
    float speed = 0;
    bool canWeTurn = true;
    const ScriptableQuest* openedByQuest = nullptr;

    Panel* panel = nullptr;
    Panel* content = nullptr;
    Button* buttonOpen = nullptr;
    Button* buttonClose = nullptr;
    Button* buttonTurn = nullptr;
    Button* buttonTurnAd = nullptr;
    Button* buttonNormal = nullptr;
    Button* buttonRare = nullptr;
    Button* buttonLegendary = nullptr;
    Panel* panelTurn = nullptr;
    Image* whill = nullptr;
    Text* textRarity = nullptr;
    Panel* panelWhatBuying = nullptr;
    Text* textWinning = nullptr;
    Text* textAmount = nullptr;
    Image* imageLogo = nullptr;
    Button* buttonCloseWhatBuying = nullptr;

private:
    void CreateWidgets();
    Button& AddWheelButton(Panel& box, const char* name, float x, FortuneType wheel);
    // Takes nothing: the caller has paid (coins or the ad timer) for a spin of `type`.
    void StartSpin();
    Routine TurnTheWheel();
    Routine CloseTheWheel();
    void RefreshButtons();
    void RefreshSlots();
    // The wheel and the prize pictures at the turned angle (smoothly between two steps).
    void PlaceWheel();
    float TurnedDegrees() const;
    // The ad spin's wait still running: its remaining time as "minutes:seconds".
    bool AdTimerRunning(std::string& remaining) const;

    Widget& parent;
    const ScreenFields field{*this, "UIFortune"};
    int position_ = 0;
    // The wheel the running spin was paid on: its prize list is the one granted.
    FortuneType spinType = FortuneType::normal;
    // The shown angle moves from the last step's angle to the current one over the step's wait.
    float stepFrom = 0, stepTo = 0, stepElapsed = 0, stepDuration = 0;
};
