#pragma once
// A game scene with the menu, the town panel, the build screen, the quest screens and guide, a
// chapter's closing panel, the notifications and the reward feedback, on a silent effects player,
// reached by widget path. The engine and the screen flags are reset when the scene
// goes.
#include "buildings/UIBuild.h"
#include "platform/engine/AudioPlayer.h"
#include "platform/engine/Engine.h"
#include "quests/UIChapterEnd.h"
#include "quests/UIQuestGuide.h"
#include "quests/UIQuestInfo.h"
#include "quests/UIQuestTracker.h"
#include "quests/UIQuests.h"
#include "tests/support/ActiveScenePaths.h"
#include "ui/UIAudio.h"
#include "ui/UIInfo.h"
#include "ui/UIMenu.h"
#include "ui/UIRewardFeedback.h"
#include "ui/UINotifications.h"
#include "ui/UITown.h"

class GameScreensScene : public ActiveScenePaths {
public:
    GameScreensScene();
    ~GameScreensScene();
    GameScreensScene(const GameScreensScene&) = delete;
    GameScreensScene& operator=(const GameScreensScene&) = delete;

    SilentAudioPlayer effects;
    UIAudio* audio = nullptr;
    UIInfo* info = nullptr;
    UIMenu* menu = nullptr;
    UITown* town = nullptr;
    UIBuild* build = nullptr;
    UIQuests* quests = nullptr;
    UIQuestInfo* questInfo = nullptr;
    UIQuestTracker* tracker = nullptr;
    UIQuestGuide* guide = nullptr;
    UIChapterEnd* chapterEnd = nullptr;
    UINotifications* notifications = nullptr;
    UIRewardFeedback* feedback = nullptr;
};
