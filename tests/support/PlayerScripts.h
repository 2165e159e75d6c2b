#pragma once
#include <string>

// Stretches of play that several end-to-end scripts start with.

// A first start, one dialog after another as a player closes them: the beta notice, the chapter's
// introduction and the quest panel.
inline constexpr const char* kPastTheStartDialogs =
    "wait 3\n"
    "click UIGameHelper/panelBetaEng/buttonClose\n"
    "wait 0.5\n"
    "click UIGameHelper/panelChapterEng/buttonContinue\n"
    "wait 4\n"
    "click UIQuests/buttonOk\n";

// A new town from the first frame: past the start dialogs, "Cleaning the territory" (the first
// entry of the build list) built, its quest not yet claimed.
inline const std::string kClearTheGround = std::string(kPastTheStartDialogs) +
    "click UIMenu/buttonBuild\n"
    "wait 0.5\n"
    "click UIBuild/content/0/button\n"
    "wait 0.5\n"
    "click UIBuild/buttonInfoBuild\n"
    "wait 0.5\n"
    "click UIBuild/buttonBuildUpgradeApply\n"
    "wait 21\n";

// Then its quest claimed from the town's quest list; the next quest's panel is just closed.
inline const std::string kClaimTheFirstQuest = kClearTheGround +
    "click UIMenu/buttonTown\n"
    "wait 0.5\n"
    "click UITown/buttonQuests\n"
    "wait 0.5\n"
    "click UIQuests/content/0/button\n"
    "wait 1\n"
    "click UIQuests/buttonGetReward\n"
    "wait 1\n"
    "click UIQuests/buttonOk\n";

// Then the Woodcutter's Hut built (about a minute of game time from the first frame).
inline const std::string kBuildTheWoodcuttersHut = kClaimTheFirstQuest +
    "wait 4\n"
    "click UIMenu/buttonBuild\n"
    "wait 0.5\n"
    "click UIBuild/buttonMining\n"
    "wait 0.5\n"
    "expect UIBuild/content/0/textName text Woodcutter's Hut\n"
    "click UIBuild/content/0/button\n"
    "wait 0.5\n"
    "click UIBuild/buttonInfoBuild\n"
    "wait 0.5\n"
    "click UIBuild/buttonBuildUpgradeApply\n"
    "wait 31\n";
