#include "app/SimulatedPlayer.h"

#include <algorithm>

#include "buildings/Construction.h"
#include "buildings/UIBuildingCraft.h"
#include "economy/Ledger.h"
#include "economy/Trade.h"
#include "heroes/Heroes.h"
#include "platform/base/Clock.h"
#include "platform/engine/Scene.h"
#include "quests/QuestEngine.h"
#include "research/Research.h"
#include "rewards/Boosts.h"
#include "rewards/ShopPurchases.h"
#include "rewards/UIShop.h"
#include "state/BoostState.h"
#include "state/DateTimeText.h"
#include "state/PlayerHooks.h"
#include "state/Workforce.h"

namespace {

Buildings* BuildingRecord(const ScriptableBuilding& building) {
    const int index = Global::FindBuildingIndexInGlobalList(building.name);
    return index < 0 ? nullptr : &Global::buildings[static_cast<size_t>(index)];
}

Research* ResearchRecord(const ScriptableResearch& research) {
    const int index = Global::FindResearchIndexInGlobalList(research.name);
    return index < 0 ? nullptr : &Global::researches[static_cast<size_t>(index)];
}

int32_t LevelOf(const ScriptableBuilding& building) {
    const Buildings* record = BuildingRecord(building);
    return record ? record->level : 0;
}

bool Mines(const ScriptableBuilding& building, const ScriptableItem& item) {
    return std::any_of(building.minedResources.begin(), building.minedResources.end(),
                       [&](const ScriptableItemForResources& mined) { return mined.item == &item; });
}

MiningMethod MethodOf(const ScriptableItem& item) {
    const auto* resource = dynamic_cast<const ScriptableResource*>(&item);
    return resource ? resource->miningMethod : MiningMethod::none;
}

constexpr int32_t coinsKeptForSettlers = 25;

std::vector<const ScriptableBoost*> Boosts() {
    std::vector<const ScriptableBoost*> found;
    if (const auto* all = ScriptableItem::All())
        for (const auto& [name, item] : *all)
            if (const auto* boost = dynamic_cast<const ScriptableBoost*>(item)) found.push_back(boost);
    return found;
}

// The story has shown the player this screen: a quest that points at it was taken up.
bool Introduced(PromptType prompt) {
    return std::any_of(Global::quests.begin(), Global::quests.end(), [&](const Quest& record) {
        return record.item && record.item->promptType == prompt && (record.accepted || record.completed);
    });
}

// Where a hero's first bonus counts: the town's income, a workshop, a mine, or anywhere.
bool SuitsHero(const ScriptableBuilding& building, const People& hero) {
    if (hero.item->bonuses.empty()) return true;
    switch (hero.item->bonuses.front().bonusType) {
        case HeroBonusType::dollarsIncrease:
            return building.dollarsBonus.multiplier > 0;
        case HeroBonusType::craftingSpeed:
        case HeroBonusType::processingSpeed:
            return !building.craft.empty();
        case HeroBonusType::miningSpeed:
        case HeroBonusType::miningAmount:
        case HeroBonusType::transportationSpeed:
        case HeroBonusType::transportationWeight:
            return !building.minedResources.empty();
        case HeroBonusType::buildingSpeed:
        case HeroBonusType::researchSpeed:
            return true;
    }
    return true;
}

std::string Amounts(const ScriptableItem& item, int64_t amount) {
    return item.name + " " + std::to_string(Global::GetItemAmount(&item)) + "/" + std::to_string(amount);
}

}  // namespace

PlayerTurn SimulatedPlayer::TakeTurn() {
    waitingFor.clear();
    visiting.clear();
    bool acted = ClaimEarnedRewards();
    const ScriptableQuest* quest = Global::FindCurrentStoryQuest();
    if (!quest) {
        PlayerHooks::CheckQuests();
        quest = Global::FindCurrentStoryQuest();
    }
    if (quest && !acted) acted = WorkTowards(*quest);
    if (StopUnwantedRecipes()) acted = true;
    if (!acted) acted = SellSurplus();
    // Free hands go to the mines whatever happened: an idle inhabitant earns nothing. Moving
    // them, like the heroes, prayer, wheel and boosts, is no progress on the story, so it does
    // not end a wait.
    AssignFreeWorkers();
    UseTownSystems();
    if (!quest && waitingFor.empty()) waitingFor = "no story quest";
    return {acted, acted ? "" : waitingFor};
}

// What the quest screen's and the achievements' Get Reward buttons would pay now.
bool SimulatedPlayer::ClaimEarnedRewards() {
    bool claimed = false;
    const std::vector<Quest> records = Global::quests;  // claiming changes the list
    for (const Quest& record : records) {
        if (!record.item || record.completed || record.item->autoCompleted) continue;
        if (record.item->questType == QuestType::story && !record.accepted) continue;
        if (Global::QuestCompletedPersent(*record.item) < 100) continue;
        const char* source = record.item->questType == QuestType::story ? "story rewards" : "achievements";
        if (Booked(source, [&] { return Global::ClaimQuestReward(*record.item); })) claimed = true;
    }
    if (claimed) PlayerHooks::CheckQuests();
    return claimed;
}

bool SimulatedPlayer::WorkTowards(const ScriptableQuest& quest) {
    for (const ScriptableItemAndAmount& sold : quest.sellItems)
        if (sold.item && Trade::Stock(*sold.item) > 0 && Sell(*sold.item, 1.0f)) return true;
    for (const ScriptableBuilding* building : quest.buildings)
        if (building && LevelOf(*building) == 0 && WantBuilding(*building)) return true;
    for (const ScriptableResearch* research : quest.researches) {
        const Research* record = research ? ResearchRecord(*research) : nullptr;
        if (record && record->level < 1 && WantResearch(*research)) return true;
    }
    for (const ScriptableItemAndAmount& needed : quest.items)
        if (needed.item && WantItem(*needed.item, needed.amount)) return true;
    if (waitingFor.empty()) Wait("the reward of " + quest.name);
    return false;
}

void SimulatedPlayer::Wait(const std::string& what) {
    if (waitingFor.empty()) waitingFor = what;
}

bool SimulatedPlayer::WantBuilding(const ScriptableBuilding& building) {
    Buildings* record = BuildingRecord(building);
    if (!record || record->level >= building.maxLevel) return false;
    if (record->buildComplete) {
        Wait("construction of " + building.name);
        return false;
    }
    if (!visiting.insert("building " + building.name).second) return false;
    const auto build = [&] { return Booked("buildings", [&] { return StartConstruction(building); }); };
    if (CanStartConstruction(building)) return build();
    const int32_t level = record->level;
    for (const ScriptableResearchAndLevel& needed : requiredResearches(building, level)) {
        const Research* research = needed.item ? ResearchRecord(*needed.item) : nullptr;
        if (research && research->level < needed.researachLevel && WantResearch(*needed.item)) return true;
    }
    for (const ScriptableBuildingAndAmountOrLevel& needed : requiredBuildings(building, level))
        if (needed.item && LevelOf(*needed.item) < needed.requiredBuildingLevel && WantBuilding(*needed.item))
            return true;
    for (const ScriptableItemAndAmount& ingredient : Global::IngredientsListForBuilding(building, level))
        if (ingredient.item && !Global::EnoughResource(ingredient) && WantItem(*ingredient.item, ingredient.amount + 1))
            return true;
    if (Global::WorkersFree() < building.workersNeed.Get(level) && WantWorkers(building.workersNeed.Get(level)))
        return CanStartConstruction(building) && build();
    Wait("to build " + building.name);
    return false;
}

bool SimulatedPlayer::WantResearch(const ScriptableResearch& research) {
    Research* record = ResearchRecord(research);
    if (!record || record->level >= research.maxLevel) return false;
    if (record->researching) {
        Wait("research " + research.name);
        return false;
    }
    if (!visiting.insert("research " + research.name).second) return false;
    const auto study = [&] {
        return Booked("research", [&] {
            Global::StartResearch(research);
            return true;
        });
    };
    if (Global::CanStartResearch(research)) return study();
    const int32_t level = record->level;
    for (const ScriptableResearchAndLevel& needed : requiredResearches(research, level)) {
        const Research* before = needed.item ? ResearchRecord(*needed.item) : nullptr;
        if (before && before->level < needed.researachLevel && WantResearch(*needed.item)) return true;
    }
    for (const ScriptableBuildingAndAmountOrLevel& needed : requiredBuildings(research, level))
        if (needed.item && LevelOf(*needed.item) < needed.requiredBuildingLevel && WantBuilding(*needed.item))
            return true;
    for (const ScriptableItemAndAmount& ingredient : ingredientsList(research, level))
        if (ingredient.item && !Global::EnoughResource(ingredient) && WantItem(*ingredient.item, ingredient.amount + 1))
            return true;
    if (Global::GetDollarsAmount() < research.dollars.Get(level) && WantDollars(research.dollars.Get(level)))
        return true;
    if (Global::WorkersFree() < research.workersNeed.Get(level) && WantWorkers(research.workersNeed.Get(level))) {
        return !Global::CanStartResearch(research) || study();
    }
    Wait("to research " + research.name);
    return false;
}

// Costs ask one more than they take (an equal stock is not enough): ingredients are wanted so.
bool SimulatedPlayer::WantItem(const ScriptableItem& item, int64_t amount) {
    if (Global::GetItemAmount(&item) >= amount) return false;
    if (!visiting.insert("item " + item.name).second) return false;
    if (WantStorageFor(item, amount)) return true;
    if (item.name == "Dollars") return WantDollars(amount);
    if (WantMined(item) || WantCrafted(item)) return true;
    Wait(Amounts(item, amount));
    return false;
}

// A storage too small for the goal: upgrade a building that holds that kind of goods.
bool SimulatedPlayer::WantStorageFor(const ScriptableItem& item, int64_t amount) {
    const int64_t held = Global::GetItemAmount(&item);
    if (Global::FitsInStorage(&item, amount - held)) return false;
    const std::string storage = Global::GetStorageTypeForItem(&item);
    for (const Buildings& record : Global::buildings) {
        const ScriptableBuilding& building = *record.item;
        const int32_t next = record.level;
        const bool holds = storage == "Bank"            ? building.dollarsStorage.Get(next) > 0
                           : storage == "Water Storage" ? building.waterStorage.Get(next) > 0
                                                        : building.resourceStorage.Get(next) > 0;
        if (holds && WantBuilding(building)) return true;
    }
    Wait("room for " + Amounts(item, amount));
    return false;
}

// Dollars come by themselves from the town; when they are short, surplus goods are sold.
bool SimulatedPlayer::WantDollars(int64_t amount) {
    for (const ScriptableItemAndAmount& goods : Global::GetListItemsForTrade()) {
        if (!goods.item || goods.amount < 100) continue;
        if (Sell(*goods.item, 0.5f)) return true;
    }
    Wait("Dollars " + std::to_string(Global::GetDollarsAmount()) + "/" + std::to_string(amount));
    return false;
}

// A warehouse four-fifths full leaves no room for what the story asks next: half the biggest
// stock that no goal of this turn needs goes to the traders, as far as the bank takes it.
bool SimulatedPlayer::SellSurplus() {
    const int64_t room = Global::itemsAmountMax + Global::AvailableAmountResources();
    if (room <= 0 || Global::TotalResources() * 5 < room * 4) return false;
    const ScriptableItem* biggest = nullptr;
    for (const ScriptableItemAndAmount& goods : Global::GetListItemsForTrade()) {
        if (!goods.item || goods.item->sellPrice <= 0 || visiting.count("item " + goods.item->name) > 0) continue;
        if (Global::GetStorageTypeForItem(goods.item) != "Warehouse") continue;
        if (!biggest || goods.amount > Trade::Stock(*biggest)) biggest = goods.item;
    }
    return biggest && Sell(*biggest, 0.5f);
}

// Goods are sold at a trade counter, so only once a building with one stands.
bool SimulatedPlayer::Sell(const ScriptableItem& item, float fraction) {
    return Trade::CounterOpen() && Booked("selling goods", [&] { return Trade::Sell(item, fraction); });
}

// Runs the action and books what it changed in dollars and coins under source.
template <class Action>
bool SimulatedPlayer::Booked(const std::string& source, Action action) {
    const int64_t dollarsBefore = Global::GetDollarsAmount();
    const int64_t coinsBefore = Global::GetCoinsAmount();
    const bool done = action();
    for (const auto& [book, change] : {std::pair{&dollars, Global::GetDollarsAmount() - dollarsBefore},
                                       std::pair{&coins, Global::GetCoinsAmount() - coinsBefore}}) {
        if (change > 0) book->Earn(source, change);
        if (change < 0) book->Spend(source, -change);
    }
    return done;
}

void SimulatedPlayer::UseTownSystems() {
    AssembleAndPlaceHeroes();
    ChoosePrayer();
    SpinTheWheel();
    BuyPromptedBoost();
    // Coins and boosts go where the quest waits: on the goods it waits for.
    if (!waitingFor.empty() && !UseProductionBoost()) BuyWhatTheStoryOffers();
}

// As on the heroes screen: a hero whose parts suffice is upgraded, and an assembled hero
// without a place manages a building its bonus suits that has no manager yet.
void SimulatedPlayer::AssembleAndPlaceHeroes() {
    for (const People& hero : std::vector<People>(Global::heroes))
        if (HeroCanUpgrade(hero)) UpgradeHero(hero.name);
    for (const People& hero : std::vector<People>(Global::heroes)) {
        if (!HeroCanBePlaced(hero) || (!hero.placeId.empty() && hero.placeId != "None")) continue;
        std::string free;
        for (const std::string& place : HeroPlaces()) {
            const int index = Global::FindBuildingIndexInGlobalList(place);
            if (index < 0 || Global::FindHeroIndexInGlobalListByPlace(place) != -1) continue;
            if (free.empty()) free = place;
            if (SuitsHero(*Global::buildings[static_cast<size_t>(index)].item, hero)) {
                free = place;
                break;
            }
        }
        if (!free.empty() && PlaceHero(hero.name, free)) ++used.heroesPlaced;
    }
}

// The prayer of the chapel: build speed while something is built, else research speed.
void SimulatedPlayer::ChoosePrayer() {
    if (!Global::CanPray()) return;
    const bool building = std::any_of(Global::buildings.begin(), Global::buildings.end(),
                                      [](const Buildings& record) { return record.buildComplete; });
    const bool studying = std::any_of(Global::researches.begin(), Global::researches.end(),
                                      [](const Research& record) { return record.researching; });
    const PreyType wanted = building ? PreyType::buildSpeed : studying ? PreyType::researchSpeed : Global::prayType;
    if (wanted == Global::prayType) return;
    Global::TogglePrayer(wanted);
    ++used.prayersChosen;
}

// The free spin of the wheel (a video) whenever it is due, through the wheel's own buttons:
// open it, press the video spin once the screen shows it can, close the prize, and close the
// wheel once it stands still again.
void SimulatedPlayer::SpinTheWheel() {
    Canvas& canvas = scene.canvas();
    if (canvas.Click("UIFortune/buttonCloseWhatBuying").ok) {
        spinAsked.reset();
        return;
    }
    const auto due = ParseDateTime(Global::timeLastShowAdsForFortune);
    const bool spinDue = !due || *due <= Clock::UtcNow();
    const Widget* panel = canvas.Resolve("UIFortune/panel").widget;
    if (!panel || !panel->activeSelf()) {
        if (spinDue) canvas.Click("UIFortune/buttonOpen");
        return;
    }
    if (spinDue && canvas.Click("UIFortune/buttonTurnAd").ok) {
        spinAsked = Clock::UtcNow();
        ++used.wheelSpins;
        return;
    }
    // A video watched gives its spin a moment later; one that never does is given up.
    if (spinAsked && Clock::UtcNow() - *spinAsked < std::chrono::minutes(1)) return;
    const Widget* wheelChoice = canvas.Resolve("UIFortune/buttonNormal").widget;
    if (wheelChoice && Canvas::CanAct(*wheelChoice).ok) {
        spinAsked.reset();
        canvas.Click("UIFortune/buttonClose");
    }
}

// A boost held, none running, and the quest waits for goods: it is used.
bool SimulatedPlayer::UseProductionBoost() {
    for (const ScriptableBoost* boost : Boosts())
        if (!boost->increaseIdleAwayTime && Global::IsBoostRunning(boost->name)) return false;
    for (const ScriptableBoost* boost : Boosts()) {
        if (boost->increaseIdleAwayTime || Global::BoostsHeld(*boost) < 1) continue;
        Global::UseBoost(*boost);
        ++used.boostsUsed;
        return true;
    }
    return false;
}

// The quest that tells of the watch sends the player to the boosts screen to buy one.
void SimulatedPlayer::BuyPromptedBoost() {
    const ScriptableQuest* quest = Global::FindCurrentStoryQuest();
    if (!quest || quest->promptType != PromptType::boosts) return;
    for (const ScriptableBoost* boost : Boosts())
        if (boost->increaseIdleAwayTime && boost->buy && Global::BoostsHeld(*boost) < 1)
            Booked("boosts", [&] { return Global::BuyBoost(*boost); });
}

void SimulatedPlayer::BeforeLeaving() {
    for (const ScriptableBoost* boost : Boosts()) {
        if (!boost->increaseIdleAwayTime || Global::BoostsHeld(*boost) < 1) continue;
        Global::UseBoost(*boost);
        ++used.boostsUsed;
    }
}

// Once the story has shown the shop: coins buy parts of a common hero, one at a time, through
// the shop's own buttons, keeping enough for a pack of settlers should hands run short.
bool SimulatedPlayer::BuyWhatTheStoryOffers() {
    UIShop* shop = UIShop::singleton;
    if (!shop || !Introduced(PromptType::shop)) return false;
    for (size_t i = 0; i < shop->heroes.size(); ++i) {
        const HeroesListForShop& offer = shop->heroes[i];
        if (offer.type != RarityType::normal || !Global::CanPayCoins(offer.price + coinsKeptForSettlers)) continue;
        const bool bought = Booked("shop", [&] {
            const int64_t before = Global::GetCoinsAmount();
            shop->BuyHero(static_cast<int>(i));
            return Global::GetCoinsAmount() < before;
        });
        if (bought) used.heroPartsBought += offer.amount;
        return bought;
    }
    return false;
}

// Short of hands with every mine emptied: settlers from the shop, as far as housing has room.
bool SimulatedPlayer::BuyInhabitants(int count) {
    UIShop* shop = UIShop::singleton;
    if (!shop || !Introduced(PromptType::shop)) return false;
    const int room = Global::AvailableInhabitantsMax() - Global::inhabitantsCurrent;
    const int missing = count - Global::WorkersFree();
    for (size_t i = 0; i < shop->inhabitants.size(); ++i) {
        const InhabitantsListForShop& offer = shop->inhabitants[i];
        if (offer.amount < missing || offer.amount > room || !Global::CanPayCoins(offer.price)) continue;
        used.settlersBought += offer.amount;
        return Booked("shop", [&] {
            shop->BuyInhabitants(static_cast<int>(i));
            return Global::WorkersFree() >= count;
        });
    }
    return false;
}

bool SimulatedPlayer::WantMined(const ScriptableItem& item) {
    const MiningMethod method = MethodOf(item);
    if (method == MiningMethod::hunters || method == MiningMethod::water) {
        for (const Buildings& record : Global::buildings) {
            if (!record.item->managedSendWorkers) continue;
            if (record.level == 0) return WantBuilding(*record.item);
            int32_t& sent = method == MiningMethod::hunters ? Global::workersHunters : Global::workersWater;
            if (const int free = Global::WorkersFree(); free > 0) {
                sent += std::max(1, free / 2);
                return true;
            }
            if (sent == 0 && WantWorkers(1)) {
                sent = 1;
                return true;
            }
        }
        return false;
    }
    for (Buildings& record : Global::buildings) {
        if (!Mines(*record.item, item)) continue;
        if (record.level == 0) return WantBuilding(*record.item);
        if (ManageMine(record)) return true;
        // Every hand at work and still too slow: the next level mines more.
        if (MineIsFull(record)) {
            if (!record.buildComplete && WantBuilding(*record.item)) return true;
            continue;
        }
        // No free hands: move one over from a mine whose goods are not wanted now.
        if (TakeWorkerFromOtherMine(record) && ManageMine(record)) return true;
    }
    return false;
}

// A recipe left running after its goal was met eats what the next goal needs: stopped as soon
// as one of its ingredients is wanted and its product is not.
bool SimulatedPlayer::StopUnwantedRecipes() {
    bool stopped = false;
    UIBuildingCraft* craft = UIBuildingCraft::Current();
    if (!craft) return false;
    for (Buildings& record : Global::buildings) {
        const ScriptableBuilding& building = *record.item;
        for (size_t i = 0; i < building.craft.size() && i < record.craft.size(); ++i) {
            const ScriptableRecipe* recipe = building.craft[i];
            if (!record.craft[i] || !recipe || !recipe->resultItem ||
                visiting.count("item " + recipe->resultItem->name) > 0)
                continue;
            const bool eatsWanted = std::any_of(
                recipe->ingredients.begin(), recipe->ingredients.end(), [&](const ScriptableItemAndAmount& ingredient) {
                    return ingredient.item && visiting.count("item " + ingredient.item->name) > 0;
                });
            if (!eatsWanted) continue;
            craft->OnClickRecipe(building, *recipe, static_cast<int>(i));
            stopped = true;
        }
    }
    return stopped;
}

bool SimulatedPlayer::MineIsFull(const Buildings& record) const {
    const int32_t most = record.item->workersMax.Get(record.level);
    return !record.item->managedWorkers || record.buildComplete ||
           (record.workersMining >= most && record.workersTransportation >= most);
}

bool SimulatedPlayer::WantedNow(const ScriptableBuilding& building) const {
    return std::any_of(building.minedResources.begin(), building.minedResources.end(),
                       [&](const ScriptableItemForResources& mined) {
                           return mined.item && visiting.count("item " + mined.item->name) > 0;
                       });
}

// The mine with the most hands among those whose goods no goal of this turn asks for.
bool SimulatedPlayer::TakeWorkerFromOtherMine(const Buildings& keep) {
    Buildings* richest = nullptr;
    for (Buildings& record : Global::buildings) {
        if (&record == &keep || record.buildComplete || !record.item->managedWorkers || WantedNow(*record.item))
            continue;
        const int32_t hands = record.workersMining + record.workersTransportation;
        if (hands > 1 && (!richest || hands > richest->workersMining + richest->workersTransportation))
            richest = &record;
    }
    if (!richest) return false;
    int32_t& fewer = richest->workersMining >= richest->workersTransportation ? richest->workersMining
                                                                               : richest->workersTransportation;
    --fewer;
    return true;
}

bool SimulatedPlayer::WantCrafted(const ScriptableItem& item) {
    for (Buildings& record : Global::buildings) {
        const ScriptableBuilding& building = *record.item;
        for (size_t i = 0; i < building.craft.size(); ++i) {
            const ScriptableRecipe* recipe = building.craft[i];
            if (!recipe || recipe->resultItem != &item) continue;
            if (record.level == 0) return WantBuilding(building);
            if (i < record.craft.size() && record.craft[i]) {
                Wait("crafting " + item.name);
                return false;
            }
            for (const ScriptableItemAndAmount& ingredient : recipe->ingredients)
                if (ingredient.item && !Global::EnoughResource(ingredient) &&
                    WantItem(*ingredient.item, ingredient.amount + 1))
                    return true;
            if (Global::WorkersFree() < recipe->workers && !WantWorkers(recipe->workers)) return false;
            UIBuildingCraft* craft = UIBuildingCraft::Current();
            if (!craft) return false;
            if (const std::string refusal = UIBuildingCraft::StartRefusal(*recipe, Global::WorkersFree());
                !refusal.empty()) {
                Wait(refusal + " for " + recipe->name);
                return false;
            }
            craft->OnClickRecipe(building, *recipe, static_cast<int>(i));
            return i < record.craft.size() && record.craft[i];
        }
    }
    return false;
}

// Takes miners and carriers off mines (last first) until count inhabitants are free.
bool SimulatedPlayer::WantWorkers(int count) {
    bool freed = false;
    for (auto it = Global::buildings.rbegin(); it != Global::buildings.rend() && Global::WorkersFree() < count;
         ++it) {
        if (it->buildComplete) continue;
        while (Global::WorkersFree() < count && (it->workersMining > 0 || it->workersTransportation > 0)) {
            int32_t& fewer = it->workersMining >= it->workersTransportation ? it->workersMining
                                                                               : it->workersTransportation;
            --fewer;
            freed = true;
        }
    }
    for (int32_t* sent : {&Global::workersHunters, &Global::workersWater})
        while (Global::WorkersFree() < count && *sent > 0) {
            --*sent;
            freed = true;
        }
    if (Global::WorkersFree() < count && BuyInhabitants(count)) return true;
    if (!freed) Wait("inhabitants " + std::to_string(Global::WorkersFree()) + "/" + std::to_string(count));
    return freed && Global::WorkersFree() >= count;
}

// As the workers' sliders allow: miners and carriers each up to the building's maximum.
bool SimulatedPlayer::ManageMine(Buildings& record) {
    if (!record.item->managedWorkers || record.buildComplete) return false;
    const int32_t most = record.item->workersMax.Get(record.level);
    bool changed = false;
    for (int32_t* row : {&record.workersMining, &record.workersTransportation}) {
        if (*row < most && Global::WorkersFree() > 0) {
            ++*row;
            changed = true;
        }
    }
    return changed;
}

void SimulatedPlayer::AssignFreeWorkers() {
    for (bool progress = true; progress && Global::WorkersFree() > 0;) {
        progress = false;
        for (Buildings& record : Global::buildings)
            if (record.level > 0 && !record.item->minedResources.empty() && ManageMine(record)) progress = true;
    }
}
