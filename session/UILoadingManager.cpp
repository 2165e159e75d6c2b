/*
 * Shows the title, loads the player's state and hands over to the game scene. Awake builds the
 * widgets before starting Load, because the routine fills imageLoading. Load has the settings and
 * the save in place before it asks for the game scene, whose start relies on them. If the engine
 * gives no operation, the routine ends and the title stays with an empty bar.
 */
#include "session/UILoadingManager.h"

#include "platform/engine/Engine.h"
#include "platform/services/Analytics.h"
#include "session/Scenes.h"
#include "state/Global.h"
#include "state/SaveStore.h"

void UILoadingManager::Awake() {
    BuildScreen();
    Analytics::Initialize();
    StartRoutine(Load());
}

void UILoadingManager::BuildScreen() {
    Canvas& canvas = scene().canvas();
    Panel& screen = canvas.root().AddChild<Panel>("loadingScreen");
    screen.Stretch();
    screen.backgroundColor = {0.18f, 0.12f, 0.09f, 1};

    // Dusk over the plain: a darker ground band below the horizon.
    Image& ground = screen.AddChild<Image>("ground");
    ground.anchorMin = {0, 0.62f};
    ground.anchorMax = {1, 1};
    ground.offsetMin = ground.offsetMax = {0, 0};
    ground.color = {0.36f, 0.26f, 0.17f, 1};
    ground.raycastTarget = false;

    Text& title = screen.AddChild<Text>("title", "Dustmere");
    title.anchorMin = {0, 0.3f};
    title.anchorMax = {1, 0.3f};
    title.offsetMin = {0, -50};
    title.offsetMax = {0, 50};
    title.font.family = FontFamily::Rich;
    title.fontSize = 72;
    title.color = {0.96f, 0.84f, 0.58f, 1};

    // A thin sand rim, so the empty bar reads as a bar while the wait runs.
    Image& rim = screen.AddChild<Image>("barRim");
    rim.anchorMin = {0.5f, 0.78f};
    rim.anchorMax = {0.5f, 0.78f};
    // Reaches 3 units past the bar on each side (203 against 200, 19 against 16). It is added
    // first, so the bar covers all but that edge.
    rim.offsetMin = {-203, -19};
    rim.offsetMax = {203, 19};
    rim.color = {0.78f, 0.62f, 0.4f, 1};
    rim.raycastTarget = false;

    Image& bar = screen.AddChild<Image>("barLoading");
    bar.anchorMin = {0.5f, 0.78f};
    bar.anchorMax = {0.5f, 0.78f};
    bar.offsetMin = {-200, -16};
    bar.offsetMax = {200, 16};
    bar.color = {0.1f, 0.07f, 0.05f, 1};
    bar.raycastTarget = false;

    imageLoading = &field(bar.AddChild<Image>("imageLoading"));
    // The inset of 5 leaves 390 by 22 of the bar's 400 by 32 for the fill.
    imageLoading->Stretch(5);
    imageLoading->color = {0.93f, 0.68f, 0.29f, 1};
    imageLoading->fillDirection = FillDirection::LeftToRight;
    imageLoading->SetFillAmount(0);
    imageLoading->raycastTarget = false;
}

Routine UILoadingManager::Load() {
    // No settings to load means a first start; UIGameHelper::Start reads this flag.
    Global::firstLogin = !Global::LoadSettings();
    Global::LoadAllData();
    co_await WaitForSeconds{delayTimeBeforeLoading};
    std::shared_ptr<const AsyncOperation> operation = Engine::LoadSceneAsync(Scenes::game);
    if (!operation) co_return;  // logged by the engine
    // The load reports at most 0.9 until the new scene takes over.
    while (!operation->isDone()) {
        // Dividing by 0.9 lets the bar fill up: a progress of 0.45 shows as half, 0.9 as full.
        imageLoading->SetFillAmount(operation->progress() / 0.9f);
        co_await NextFrame{};
    }
}
