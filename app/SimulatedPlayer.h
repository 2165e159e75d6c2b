#pragma once
// The player of a simulated run: looks at the town every few seconds of play and does what a
// player following the story would do, through the same rules and buttons the screens use:
// claims what is earned, builds, researches and crafts what the current quest needs, puts free
// inhabitants to work, and uses what the story brings in as a new player would (heroes as
// managers, prayer, the free spin of the wheel, boosts, the shop). What it earns and spends is
// booked by source.
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "app/IncomeBook.h"
#include "platform/base/Clock.h"
#include "state/Global.h"

class Scene;

struct PlayerTurn {
    bool acted = false;       // something was started, claimed, sold or assigned
    std::string waitingFor;   // when nothing was done: what the quest waits for
};

// How often the player used what the story brings in besides its goals.
struct SystemsUsed {
    int wheelSpins = 0;
    int boostsUsed = 0;
    int heroPartsBought = 0;
    int settlersBought = 0;
    int heroesPlaced = 0;
    int prayersChosen = 0;
};

class SimulatedPlayer {
public:
    SimulatedPlayer(Scene& scene, IncomeBook& dollars, IncomeBook& coins)
        : scene(scene), dollars(dollars), coins(coins) {}

    PlayerTurn TakeTurn();
    // Before closing the game: a Pocket Watch held lengthens the time away the town works.
    void BeforeLeaving();
    const SystemsUsed& Used() const { return used; }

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
    bool Sell(const ScriptableItem& item, float fraction);
    template <class Action>
    bool Booked(const std::string& source, Action action);
    void UseTownSystems();
    void AssembleAndPlaceHeroes();
    void ChoosePrayer();
    void SpinTheWheel();
    bool UseProductionBoost();
    void BuyPromptedBoost();
    bool BuyWhatTheStoryOffers();
    bool BuyInhabitants(int count);
    bool StopUnwantedRecipes();
    bool WantWorkers(int count);
    void AssignFreeWorkers();
    bool ManageMine(Buildings& record);
    bool MineIsFull(const Buildings& record) const;
    bool WantedNow(const ScriptableBuilding& building) const;
    bool TakeWorkerFromOtherMine(const Buildings& keep);
    void Wait(const std::string& what);

    Scene& scene;
    IncomeBook& dollars;
    IncomeBook& coins;
    SystemsUsed used;
    std::optional<Clock::TimePoint> spinAsked;  // the wheel's video spin was pressed then
    std::string waitingFor;
    std::set<std::string> visiting;  // goals being worked on, so requirements cannot loop
};
