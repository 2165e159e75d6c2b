#pragma once
// The main menu: the top bar (coins, dollars against the bank's capacity, free workers; a tap on
// each says what it counts), the six menu buttons of the bottom bar and
// the six screens they slide in and out, one open at a time. The red marks draw the player to a
// screen with something new; the matching menu button and a new game clear them.
//
// The screens between the bars are containers: panelTown holds the town screen, the other five
// are filled by the build, research, heroes, boosts and shop screens (they attach their content
// under panelBuild ... panelShop and add their secondary panels to panelsCheck).
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "state/ContentDefinitions.h"
#include "state/content/SceneData.h"
#include "ui/ScreenFields.h"
#include "ui/ScreenStyle.h"

// From assets/scenes/game/UIMenu.json.
struct UIMenuSceneData {
    const ScriptableBuilding* accessToTheResearches = nullptr;
    Color colorSelect = ScreenStyle::selectedColor;
    Color colorNonSelect = ScreenStyle::unselectedColor;
};

class UIMenu : public Component {
public:
    static inline UIMenu* singleton = nullptr;

    static inline UIMenuSceneData sceneData;
    static void ReadSceneData(SceneData& data);

    // The menu goes under parent (the interface root of the game scene).
    explicit UIMenu(Widget& parent);
    ~UIMenu() override;

    void Awake() override;
    void Update(float dt) override;

    void OnClickButtonTown();
    void OnClickButtonBuild();
    void OnClickButtonResearch();
    void OnClickButtonHeroes();
    void OnClickButtonBoosts();
    void OnClickButtonShop();

    // Opens panel, or closes the open screen when panel is it or nullptr.
    void DisbleAllPanels(Panel* panel);
    // Tints button's icon as selected and every other menu button whose screen is not panel as not.
    void ChangeColor(Panel* panel, Button* button);
    void HideNeedPanels();
    void Hide();
    // A tap on the map off the buildings: the open screen closes and every screen stops showing.
    void CloseAllScreens();

    void OnClickCoins();
    void OnClickDollars();
    void OnClickWorkers();

    void NotificationsQuest();
    void NotificationsBuilding();
    void NotificationsResearch();
    void NotificationsHeroes();
    void NotificationsBoosts();

    const ScriptableBuilding* accessToTheResearches = nullptr;
    Panel* animTop = nullptr;
    Panel* animBottom = nullptr;
    Text* textCoinsValue = nullptr;
    Text* textDollars = nullptr;
    Text* textInhabitantsValue = nullptr;
    Button* buttonTown = nullptr;
    Button* buttonBuild = nullptr;
    Button* buttonResearch = nullptr;
    Button* buttonPeople = nullptr;
    Button* buttonBoosts = nullptr;
    Button* buttonShop = nullptr;
    Panel* panelTown = nullptr;
    Panel* panelBuild = nullptr;
    Panel* panelResearch = nullptr;
    Panel* panelPeople = nullptr;
    Panel* panelBoosts = nullptr;
    Panel* panelShop = nullptr;
    Image* panelInfoBuild = nullptr;
    Image* panelInfoResearch = nullptr;
    Image* panelInfoPeople = nullptr;
    Image* panelInfoBoosts = nullptr;
    Image* panelInfoShop = nullptr;
    Panel* lastMenuShown = nullptr;
    std::vector<Panel*> panelsCheck;
    Color colorSelect;
    Color colorNonSelect;

private:
    struct MenuEntry {
        Button* button;
        Panel* panel;
    };
    void BuildScreen();
    void Explain(const std::string& text);
    void Open(Panel* panel, Button* button);
    std::vector<MenuEntry> Entries() const;

    Widget& parent;
    const ScreenFields field{*this, "UIMenu"};
};
