#pragma once
// `dustmere simulate`: the game scene runs headless on a fresh save, played by SimulatedPlayer
// through the real rules, with time away now and then as a player takes it. Writes into the
// output folder:
//   timeline.csv  one row a minute of play: time as the game counts it (play plus the time away
//                 it credits), each stock, each building's level, quests done
//   quests.csv    one row per story quest finished: start, end, minutes, longest wait, for what
//   summary.txt   the same in words, with the longest wait and the end of each chapter
// plot_simulation.py draws timeline.csv and quests.csv. The town itself is saved in OUT/save,
// a data folder the game opens with --data-dir.
#include <cstdint>
#include <string>

struct SimulationOptions {
    std::string assetsDir;  // empty: the game's own
    std::string outDir = "simulation";
    double hours = 5;  // the most play time to run, in hours
    uint64_t seed = 1;
    // Above 0: the run stops once the last quest of that chapter is met, before it is claimed,
    // so the game can be opened on a town about to see the chapter's closing panel.
    int untilChapterEnd = 0;
};

// Returns the process's exit code: 0 after a run (finished or not), 1 when it could not run.
int RunSimulation(const SimulationOptions& options);
