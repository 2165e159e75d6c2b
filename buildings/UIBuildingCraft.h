#pragma once
// The recipe section of the manage panel: one tab per kind of recipe, a row per recipe with
// its result, workers, ingredients and the time left, and a tap starts or stops it. Also the
// building screen's error panel, where refused starts and recipes that stop say why.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "state/ContentDefinitions.h"
#include "state/Records.h"
#include "ui/ScreenFields.h"

class UIBuildingCraft {
public:
    static constexpr Color colorEnabled{0.30f, 0.66f, 0.22f, 1};
    static constexpr Color colorDisabled{0.62f, 0.55f, 0.47f, 1};

    // The section goes into the manage panel's list, the error panel over the building screen.
    // The first one made takes the production tick's messages. Its widgets are fields of the
    // building screen.
    UIBuildingCraft(Panel& manageList, Widget& buildScreen, const ScreenFields& field);
    ~UIBuildingCraft();
    UIBuildingCraft(const UIBuildingCraft&) = delete;
    UIBuildingCraft& operator=(const UIBuildingCraft&) = delete;

    // Every frame while the manage panel shows the building.
    void Refresh(const ScriptableBuilding& building, const Buildings& record);
    // Starts the stopped recipe, or stops the running one, of the building.
    void OnClickRecipe(const ScriptableBuilding& building, const ScriptableRecipe& recipe, int index);
    // The section of the running game scene (a simulated player presses its recipes), or nullptr.
    static UIBuildingCraft* Current() { return tickMessagesTarget; }
    void ShowError(const std::string& message);
    // The refusal of a start, in the current language; empty when the recipe may start.
    static std::string StartRefusal(const ScriptableRecipe& recipe, int freeWorkers);
    // A message of the production tick, on the error panel of the open building screen; only
    // logged while there is none.
    static void ShowTickMessage(const std::string& message);

    static std::vector<const ScriptableRecipe*> RecipesByType(
        const std::vector<const ScriptableRecipe*>& list, int type);

    RecipeType recipeType = RecipeType::processing;

    Panel* panelCraft = nullptr;
    Text* textWorkersFreeValueCraft = nullptr;
    Button* buttonCraftProcessing = nullptr;
    Button* buttonCraftInstruments = nullptr;
    Button* buttonCraftWeapons = nullptr;
    Panel* craftContent = nullptr;
    Text* textNoRecipes = nullptr;
    std::unique_ptr<Panel> recipeSlotTemplate;
    std::unique_ptr<Panel> ingredientEntryTemplate;

    Panel* panelError = nullptr;
    Text* textError = nullptr;
    Button* buttonErrorClose = nullptr;

private:
    void CreateSection(Panel& manageList);
    void CreateErrorPanel(Widget& buildScreen);
    void ShowTab(RecipeType type);
    void RefreshSlot(Widget& slot, const ScriptableBuilding& building, const Buildings& record,
                     const ScriptableRecipe& recipe);

    static inline UIBuildingCraft* tickMessagesTarget = nullptr;
    const ScreenFields field;
};
