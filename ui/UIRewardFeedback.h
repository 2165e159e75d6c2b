#pragma once
// What a gain looks like: "+150 Dollars" rises in the middle of the screen, flies to its counter
// (the coins or dollars of the top bar, a row of the followed strip) and the counter then counts
// up to its new figure. A gain no counter shows rises and fades. An achievement gets a banner
// under the top bar. The rules tell through the player hooks (rewards/RewardFeedback.h).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "state/ContentDefinitions.h"
#include "state/PlayerHooks.h"
#include "ui/ScreenFields.h"

class UIRewardFeedback : public Component {
public:
    static inline UIRewardFeedback* singleton = nullptr;
    static constexpr float riseSeconds = 0.6f;
    static constexpr float flySeconds = 0.6f;
    static constexpr float countSeconds = 0.6f;
    static constexpr float bannerSeconds = 3;

    // The counters a gain goes to.
    enum class Counter { none, coins, dollars, followed };

    // The labels go under parent (the interface root of the game scene), over the screens.
    explicit UIRewardFeedback(Widget& parent);
    ~UIRewardFeedback() override;

    void Awake() override;
    void Update(float dt) override;

    // Goods arriving while a dialog is open go to their counter without a label over it.
    void ShowGain(const ScriptableItem& item, int64_t amount, PlayerHooks::GainKind kind);
    void ShowAchievement(const std::string& title);

    // What of the gains to a counter it does not show yet (on their way, or still counting up);
    // for the followed strip, of the resource of that name. 0 without the screen.
    static int64_t Pending(Counter counter, const std::string& resourceName = {});

    Panel* gains = nullptr;  // a label per gain under way, "text" inside each
    Panel* banner = nullptr;
    Text* textBanner = nullptr;

private:
    struct Gain {
        const ScriptableItem* item;
        int64_t amount;
        Counter counter;
        float age;
        Vec2 start;  // where it rises from, in reference units
    };
    static Counter CounterOf(const ScriptableItem& item);
    static const Widget* CounterWidget(const Gain& gain);
    int64_t Held(const Gain& gain) const;
    void Place(const Gain& gain, Widget& label) const;
    Vec2 ToReference(const Widget& widget) const;

    std::vector<Gain> flights;
    float bannerLeft = 0;
    Widget& parent;
    const ScreenFields field{*this, "UIRewardFeedback"};
};
