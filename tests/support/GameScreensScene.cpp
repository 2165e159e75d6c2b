/*
 * Assembles the game's screens in one scene under a shared root widget, ready for tests to drive
 * by path.
 */
#include "tests/support/GameScreensScene.h"

#include "session/PlayerHooksInstaller.h"
#include "state/InterfaceFlags.h"

GameScreensScene::GameScreensScene() {
    Engine::Reset();
    InterfaceFlags::Reset();
    Scene& scene = Engine::NewScene("Game");
    Widget& root = scene.canvas().root();
    audio = &scene.Add<UIAudio>(effects);
    // The menu, town and quests are added before the screens that take references to them.
    menu = &scene.Add<UIMenu>(root);
    town = &scene.Add<UITown>(*menu);
    build = &scene.Add<UIBuild>(*menu);
    quests = &scene.Add<UIQuests>(*menu, *town, root);
    questInfo = &scene.Add<UIQuestInfo>(root);
    tracker = &scene.Add<UIQuestTracker>(*menu, *quests, root);
    guide = &scene.Add<UIQuestGuide>();
    chapterEnd = &scene.Add<UIChapterEnd>(root);
    notifications = &scene.Add<UINotifications>(root);
    info = &scene.Add<UIInfo>(root);
    feedback = &scene.Add<UIRewardFeedback>(root);
    scene.Add<PlayerHooksInstaller>();
    Frame();
    scene.canvas().Layout(540, 960);
}

// The reset runs before the members are destroyed, so the effects player outlives the UIAudio
// using it.
GameScreensScene::~GameScreensScene() {
    Engine::Reset();
    InterfaceFlags::Reset();
}
