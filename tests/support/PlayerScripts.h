#pragma once
// Stretches of play that several end-to-end scripts start with.

// A new town from the first frame: past the beta notice, "Cleaning the territory" built and its
// quest claimed, then the Woodcutter's Hut built (about a minute of game time).
inline constexpr const char* kBuildTheWoodcuttersHut =
    "wait 3\n"
    "click UIGameHelper/panelBetaEng/buttonClose\n"
    "wait 0.5\n"
    "click UIGameHelper/panelChapterEng/buttonContinue\n"
    "wait 0.5\n"
    "wait 3.5\n"
    "click UIMenu/buttonBuild\n"
    "wait 0.5\n"
    "click UIBuild/content/0/button\n"
    "wait 0.5\n"
    "click UIBuild/buttonInfoBuild\n"
    "wait 0.5\n"
    "click UIBuild/buttonBuildUpgradeApply\n"
    "wait 21\n"
    "click UIQuests/buttonGetReward\n"
    "wait 1\n"
    "click UIQuests/buttonOk\n"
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
