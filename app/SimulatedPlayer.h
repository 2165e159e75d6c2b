#pragma once
// The player of a simulated run: looks at the town every few seconds of play and does what a
// player following the story would do, through the same rules the screens call: claims what is
// earned, builds, researches and crafts what the current quest needs, and puts free inhabitants
// to work.
#include <cstdint>
#include <set>
#include <string>

#include "state/Global.h"

class Scene;

struct PlayerTurn {
    bool acted = false;       // something was started, claimed, sold or assigned
    std::string waitingFor;   // when nothing was done: what the quest waits for
};

class SimulatedPlayer {
public:
    explicit SimulatedPlayer(Scene& scene) : scene(scene) {}

    PlayerTurn TakeTurn();

private:
    bool ClaimEarnedRewards();
    bool WorkTowards(const ScriptableQuest& quest);
    bool WantBuilding(const ScriptableBuilding& building);
    bool WantResearch(const ScriptableResearch& research);
    bool WantItem(const ScriptableItem& item, int64_t amount);
    bool WantMined(const ScriptableItem& item);
    bool WantCrafted(const ScriptableItem& item);
    bool WantStorageFor(const ScriptableItem& item, int64_t amount);
    bool WantDollars(int64_t amount);
    bool SellSurplus();
    bool StopUnwantedRecipes();
    bool WantWorkers(int count);
    void AssignFreeWorkers();
    bool ManageMine(Buildings& record);
    bool MineIsFull(const Buildings& record) const;
    bool WantedNow(const ScriptableBuilding& building) const;
    bool TakeWorkerFromOtherMine(const Buildings& keep);
    void Wait(const std::string& what);

    Scene& scene;
    std::string waitingFor;
    std::set<std::string> visiting;  // goals being worked on, so requirements cannot loop
};
