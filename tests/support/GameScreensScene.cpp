#include "tests/support/GameScreensScene.h"

#include <gtest/gtest.h>

#include "tests/support/FreshState.h"

GameScreensScene::GameScreensScene() {
    Engine::Reset();
    ResetInterfaceFlags();
    Scene& scene = Engine::NewScene("Game");
    Widget& root = scene.canvas().root();
    audio = &scene.Add<UIAudio>(effects);
    menu = &scene.Add<UIMenu>(root);
    town = &scene.Add<UITown>(*menu);
    build = &scene.Add<UIBuild>(*menu);
    quests = &scene.Add<UIQuests>(*menu, *town, root);
    questInfo = &scene.Add<UIQuestInfo>(root);
    notifications = &scene.Add<UINotifications>(root);
    info = &scene.Add<UIInfo>(root);
    Frame();
    scene.canvas().Layout(540, 960);
}

GameScreensScene::~GameScreensScene() {
    Engine::Reset();
    ResetInterfaceFlags();
}

void GameScreensScene::Click(const std::string& path) {
    const ActionResult result = canvas().Click(path);
    EXPECT_TRUE(result.ok) << path << ": " << result.error;
    Frame();
}

bool GameScreensScene::Shown(const std::string& path) {
    const WidgetLookup found = canvas().Resolve(path);
    EXPECT_TRUE(found.widget) << path << ": " << found.error;
    return found.widget && found.widget->activeInHierarchy();
}

std::string GameScreensScene::TextOf(const std::string& path) {
    const WidgetLookup found = canvas().Resolve(path);
    EXPECT_TRUE(found.widget) << path << ": " << found.error;
    return found.widget ? found.widget->DisplayText() : "";
}
