#pragma once
// Heroes: the bonus text, the bonus a manager gives its building, random parts and the upgrade
// rule. The heroes screen, the shop and the production tick call these. The lookups
// FindHeroIndexInGlobalList and FindHeroIndexInGlobalListByPlace sit with the other name
// lookups in state/Global.h; the first hero placed in a building is its manager.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/Global.h"

namespace Global {

// One line per bonus ("Resources mining speed +50% \n"); nullopt when the hero has no bonuses.
std::optional<std::string> HeroBonuses(const People& hero);
// The value of the manager's first bonus of that kind, or 0.
float BonusForManager(const Buildings& building, HeroBonusType bonusType);
// Gives amount parts to a random hero of that rarity that can still use them; nullptr (and no
// change) when there is none. Spends no coins: the shop charges only when a hero is returned.
const ScriptablePeople* BuyRandomHeroPartForCoins(int32_t type, int32_t amount);

}  // namespace Global

// A hero at its top level has no next requirement: it cannot be upgraded and its parts line
// reads "Max Level".
bool HeroAtTopLevel(const People& hero);
// Parts spent by the next upgrade, or nullopt at the top level.
std::optional<int32_t> HeroNextRequirement(const People& hero);
// The parts are enough for the next upgrade (false at the top level).
bool HeroCanUpgrade(const People& hero);
// The parts line of the hero list and the info panel: parts + "/" + next requirement. A hero
// without an entry shows the line of a fresh one (parts 0, level 0).
std::string HeroPartsLine(const People& hero);
// Where a hero can be placed: "None", then every built building that takes a manager.
std::vector<std::string> HeroPlaces();
// Only an assembled hero (level 1 or more) takes a place.
bool HeroCanBePlaced(const People& hero);
// The hero has an entry, can be placed, and place is one of HeroPlaces.
bool CanPlaceHero(const std::string& name, const std::string& place);
// The hero's place becomes place (the first hero placed in a building manages it); false, and no
// change, when CanPlaceHero refuses.
bool PlaceHero(const std::string& name, const std::string& place);
// What the end of the upgrade animation does: the entry of that hero spends the next
// requirement and gains a level. Does nothing when the hero cannot be upgraded.
void UpgradeHero(const std::string& name);
