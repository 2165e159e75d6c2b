#pragma once
// The boosts screen: every boost with its stock, buying for coins, using one, a free one for a
// rewarded video, and the running boosts in a label at the top. Its per-frame update counts the
// running boosts down whether the screen is shown or not; the list refreshes while it is shown.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "state/ContentDefinitions.h"
#include "state/content/SceneData.h"
#include "ui/ScreenFields.h"
#include "ui/UIMenu.h"

// From assets/scenes/game/UIBoosts.json.
struct UIBoostsSceneData {
    std::vector<const ScriptableBoost*> boosts;
};

class UIBoosts : public Component {
public:
    static inline UIBoosts* singleton = nullptr;

    static inline UIBoostsSceneData sceneData;
    static void ReadSceneData(SceneData& data);

    // The screen fills the menu's boosts screen (made in the menu's Awake, which runs first).
    explicit UIBoosts(UIMenu& menu);
    ~UIBoosts() override;

    void Awake() override;
    void Update(float dt) override;

    // The display order; only these boosts count down and set the factors.
    std::vector<const ScriptableBoost*> boosts;

    Text* textBoostInTop = nullptr;
    Panel* content = nullptr;
    std::unique_ptr<Panel> boostSlotTemplate;
    // Shown when the coins are short of a price.
    Panel* panelShop = nullptr;
    Button* buttonOpenShop = nullptr;
    Button* buttonCloseShop = nullptr;

    // The boosts video was watched to the end: one more of the boost it was asked for.
    void GrantVideoBoost();

    // "Boosts " and one line ": name 12sec \n" per running boost; empty with none running.
    std::string RunningBoostsText() const;

private:
    void CreateWidgets(Widget& parent);
    void RefreshSlots();
    void Buy(const ScriptableBoost& boost);
    void WatchVideoFor(const ScriptableBoost& boost);
    std::string DisplayName(const std::string& name) const;

    UIMenu& menu;
    const ScreenFields field{*this, "UIBoosts"};
    // The boost a video was asked for; it is granted when the video ends.
    const ScriptableBoost* videoBoost = nullptr;
};
