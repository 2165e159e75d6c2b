#pragma once
// The heroes screen: its title, where parts come from, the list of heroes (name and rarity on
// each card), the info panel of the chosen one with the building it
// manages, and the upgrade, played as a spinning frame before the parts are spent. The list
// refreshes while the screen is shown; the info panel whenever it is open.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "state/ContentDefinitions.h"
#include "state/content/SceneData.h"
#include "ui/ScreenFields.h"
#include "ui/UIMenu.h"

// From assets/scenes/game/UIPeoples.json.
struct UIPeoplesSceneData {
    bool showRarity = true;
    std::vector<const ScriptablePeople*> peoples;
    std::array<Color, 3> rarityColors{Color{0.6f, 0.64f, 0.68f, 1}, Color{0.31f, 0.56f, 0.84f, 1},
                                      Color{0.91f, 0.73f, 0.14f, 1}};
    float startSpeed = 0.2f;
};

class UIPeoples : public Component {
public:
    static inline UIPeoples* singleton = nullptr;

    static inline UIPeoplesSceneData sceneData;
    static void ReadSceneData(SceneData& data);

    // The screen fills the menu's heroes screen (made in the menu's Awake, which runs first);
    // the scene data is copied here.
    explicit UIPeoples(UIMenu& menu);
    ~UIPeoples() override;

    void Awake() override;
    void Update(float dt) override;

    bool showRarity;
    std::vector<const ScriptablePeople*> peoples;
    std::array<Color, 3> rarityColors;  // by RarityType
    float startSpeed;

    float speed = 0;
    bool canUpgrade = true;
    const ScriptablePeople* selectedPerson = nullptr;

    Routine Upgrade();
    void FillDropDownList();
    void dropdownPlaceChageValue(int id);
    int FindDropDownValue(const std::string& name) const;
    std::vector<std::string> places;  // what the chooser's options stand for (HeroPlaces)
    // Turn of the rarity frame about its vertical axis, degrees in [0, 360).
    float rarityInfoRotation() const { return rarityInfoRotation_; }

    Panel* panelList = nullptr;
    Text* textTitle = nullptr;
    Text* textPartsFrom = nullptr;  // where parts come from
    Panel* content = nullptr;
    std::unique_ptr<Panel> peopleSlotTemplate;
    Panel* panelInfo = nullptr;
    Image* rarityInfo = nullptr;
    Image* imageInfo = nullptr;
    Text* textName = nullptr;
    Text* textParts = nullptr;
    Text* textBonuses = nullptr;
    Dropdown* dropdownPlace = nullptr;
    Button* buttonCloseInfoPanel = nullptr;
    Button* buttonUpgrade = nullptr;

private:
    void CreateWidgets(Widget& parent);
    void RefreshList();
    void RefreshInfoPanel();
    void RotateRarityInfo(float degrees);

    UIMenu& menu;
    const ScreenFields field{*this, "UIPeoples"};
    float rarityInfoRotation_ = 0;
};
