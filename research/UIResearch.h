#pragma once
// The research screen inside the menu's panelResearch: the research tree laid out from scene
// data (rows of research buttons with their level markers and countdowns, and the lines from a
// required research to the one that needs it), and the information panel of the selected
// research with its prices, requirements and the two purchase buttons. Its per-frame callback
// also runs every research countdown, whether or not the screen is open.
#include <memory>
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

class UIMenu;

// From assets/scenes/game/UIResearch.json: rows from the top of the tree, each a list of nodes
// placed at x (the centre, in reference units across the 540-wide screen), and the lines drawn
// from a research to one in a later row.
struct UIResearchSceneData {
    struct Node {
        const ScriptableResearch* research = nullptr;
        float x = 0;
    };
    struct Line {
        const ScriptableResearch* from = nullptr;
        const ScriptableResearch* to = nullptr;
    };
    std::vector<std::vector<Node>> rows;
    std::vector<Line> lines;
};

// One button of the tree; the widgets are children of the slot panel under these names.
class UIResearchButtonSlot {
public:
    UIResearchButtonSlot(Widget& slot, const ScriptableResearch* research);

    const ScriptableResearch* research;
    Button* button;
    Image* buttonImage;
    Text* textName;
    // One marker per level; marker j shows once the research has passed level j.
    std::vector<Widget*> imageInProgress;
    Panel* panelTime;
    Text* textTime;
};

class UIResearch : public Component {
public:
    static inline UIResearch* singleton = nullptr;

    static constexpr float rowHeight = 214;
    static constexpr float nodeSize = 112;

    static inline UIResearchSceneData sceneData;
    static void ReadSceneData(SceneData& data);

    // The screen fills the menu's panelResearch (made in the menu's Awake, which runs first).
    explicit UIResearch(UIMenu& menu);
    ~UIResearch() override;

    void Awake() override;
    void Update(float dt) override;

    // A tree button or a required-research row: shows that research in the information panel.
    void SelectResearch(const ScriptableResearch& research);
    void OnClickResearch();
    void OnClickResearchShop();
    void OnClickClose();

    const ScriptableResearch* selectedResearch = nullptr;

    // The tree.
    Panel* content = nullptr;
    std::vector<UIResearchButtonSlot> slots;

    // The information panel.
    Panel* panelResearchInfo = nullptr;
    Image* imageResearch = nullptr;
    Text* textNameValue = nullptr;
    Text* textLevelValue = nullptr;
    Text* textPriceValue = nullptr;
    Text* textTimeValue = nullptr;
    Text* textTimeLeftValue = nullptr;
    Text* textWorkersValue = nullptr;
    Panel* panelDescription = nullptr;
    Text* textDescriptionValue = nullptr;
    Panel* panelIngredients = nullptr;
    Panel* contentIngredients = nullptr;
    Panel* panelResearches = nullptr;
    Panel* contentResearches = nullptr;
    Panel* panelBuildings = nullptr;
    Panel* contentBuildings = nullptr;
    Button* buttonResearch = nullptr;
    Button* buttonResearchShop = nullptr;
    Button* buttonClose = nullptr;
    std::unique_ptr<Panel> ingredientResourceSlotTemplate;
    std::unique_ptr<Panel> ingredientResearchSlotTemplate;
    std::unique_ptr<Panel> ingredientBuildingSlotTemplate;

private:
    void BuildTree();
    void BuildLines(const std::vector<Panel*>& rows);
    void BuildInfoPanel();
    void RefreshTree();
    void RefreshInfoPanel();
    void RefreshIngredients(const ScriptableResearch& research, int32_t level);
    void RefreshRequiredResearches(const ScriptableResearch& research, int32_t level);
    void RefreshRequiredBuildings(const ScriptableResearch& research, int32_t level);
    void HideInfoPanel();

    UIMenu& menu;
    const ScreenFields field{*this, "UIResearch"};
};
