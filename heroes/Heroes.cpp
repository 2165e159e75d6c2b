/*
 * Holds the rules for heroes: what their bonuses say and give, who receives random parts, when
 * parts buy a level, and where a hero may stand. The shared state is Global::heroes, where a hero
 * gets an entry with its first parts; changes are made on a copy that is then written back.
 * Whether an upgrade is possible, what it costs and what the parts line says all rest on
 * HeroNextRequirement, so they agree about the top level.
 */
#include "heroes/Heroes.h"

#include <algorithm>
#include <vector>

#include "platform/base/Random.h"
#include "state/ContentCatalogue.h"
#include "state/Formatting.h"
#include "state/InterfaceFlags.h"
#include "state/Texts.h"

namespace {

// The bonus kinds the heroes screen lists, by their language keys; crafting speed has no line.
const char* BonusLineKey(HeroBonusType type) {
    switch (type) {
        case HeroBonusType::dollarsIncrease:
            return "heroes.bonusTax";
        case HeroBonusType::buildingSpeed:
            return "heroes.bonusBuildSpeed";
        case HeroBonusType::researchSpeed:
            return "heroes.bonusResearchSpeed";
        case HeroBonusType::miningSpeed:
            return "heroes.bonusMiningSpeed";
        case HeroBonusType::miningAmount:
            return "heroes.bonusMiningAmount";
        case HeroBonusType::transportationSpeed:
            return "heroes.bonusTransportSpeed";
        case HeroBonusType::transportationWeight:
            return "heroes.bonusTransportWeight";
        case HeroBonusType::processingSpeed:
            return "heroes.bonusProcessingSpeed";
        case HeroBonusType::craftingSpeed:
            return nullptr;
    }
    // Reached only by a value outside the listed kinds; HeroBonuses skips it like crafting speed.
    return nullptr;
}

// A hero without an entry counts as below the top, so it stays in the draw.
bool EntryAtTopLevel(const ScriptablePeople& hero) {
    int32_t index = Global::FindHeroIndexInGlobalList(hero.name);
    return index != -1 && HeroAtTopLevel(Global::heroes[index]);
}

}  // namespace

namespace Global {

std::optional<std::string> HeroBonuses(const People& hero) {
    // Only an empty list gives nullopt. A hero whose sole bonus is crafting speed gets an empty
    // text instead.
    if (hero.item->bonuses.empty()) return std::nullopt;
    std::string text;
    for (const HeroBonus& bonus : hero.item->bonuses) {
        const char* key = BonusLineKey(bonus.bonusType);
        if (key == nullptr) continue;
        // Bonuses are stored as fractions: 0.5 is shown as 50.
        text += Texts::Format(key, {{"percent", UIUtils::FloatToString(bonus.value * 100.0f)}}) + "\n";
    }
    return text;
}

float BonusForManager(const Buildings& building, HeroBonusType bonusType) {
    int32_t index = FindHeroIndexInGlobalListByPlace(building.name);
    if (index == -1) return 0;
    // Bonuses of one kind do not add up: with 0.2 and then 0.3 the result is 0.2. The hero's level
    // plays no part here.
    for (const HeroBonus& bonus : heroes[index].item->bonuses)
        if (bonus.bonusType == bonusType) return bonus.value;
    return 0;
}

const ScriptablePeople* BuyRandomHeroPartForCoins(int32_t type, int32_t amount) {
    const CatalogueMap<ScriptableItem>* items = ScriptableItem::All();
    if (items == nullptr) return nullptr;
    // Parts for a hero at its top level would be lost, so such heroes are left out of the draw.
    std::vector<const ScriptablePeople*> candidates;
    for (const auto& [key, item] : *items) {
        const auto* hero = dynamic_cast<const ScriptablePeople*>(item);
        if (hero != nullptr && static_cast<int32_t>(hero->rarity) == type && !EntryAtTopLevel(*hero))
            candidates.push_back(hero);
    }
    if (candidates.empty()) return nullptr;
    // Relies on Range leaving out its upper end, since size() is one past the last candidate.
    const ScriptablePeople* chosen = candidates[Random::Range(0, static_cast<int32_t>(candidates.size()))];

    int32_t index = FindHeroIndexInGlobalList(chosen->name);
    if (index == -1) {
        heroes.push_back(People{chosen->name, amount, 0, "", chosen});
        return chosen;
    }
    People hero = heroes[index];
    hero.parts += amount;
    heroes[index] = hero;
    if (HeroCanUpgrade(hero)) InterfaceFlags::showRedInfoHeroes = true;
    return chosen;
}

}  // namespace Global

bool HeroAtTopLevel(const People& hero) {
    // needParts[n] is the price of going from level n to n + 1, so three prices make level 3 the
    // top. A hero with no prices is at the top from level 0.
    return hero.level >= static_cast<int32_t>(hero.item->needParts.size());
}

std::optional<int32_t> HeroNextRequirement(const People& hero) {
    // Both tests guard the index below: a negative level would read before the list, a top level
    // past its end.
    if (hero.level < 0 || HeroAtTopLevel(hero)) return std::nullopt;
    return hero.item->needParts[hero.level];
}

bool HeroCanUpgrade(const People& hero) {
    std::optional<int32_t> need = HeroNextRequirement(hero);
    return need && hero.parts >= *need;
}

std::string HeroPartsLine(const People& hero) {
    std::optional<int32_t> need = HeroNextRequirement(hero);
    if (!need) return Texts::Get("heroes.maxLevel");
    return std::to_string(hero.parts) + "/" + std::to_string(*need);
}

std::vector<std::string> HeroPlaces() {
    // The free place comes first; the chooser on the heroes screen counts on index 0 for it.
    std::vector<std::string> places{kNoPlace};
    for (const Buildings& record : Global::buildings)
        if (record.level > 0 && record.item->managerAvailable) places.push_back(record.name);
    return places;
}

bool HeroCanBePlaced(const People& hero) {
    return hero.level >= 1;
}

// The list of places is built anew on each call, so a choice made from an older list is checked
// against the buildings as they stand. kNoPlace passes, which is how a hero leaves a building.
bool CanPlaceHero(const std::string& name, const std::string& place) {
    const int32_t index = Global::FindHeroIndexInGlobalList(name);
    if (index == -1 || !HeroCanBePlaced(Global::heroes[index])) return false;
    const std::vector<std::string> places = HeroPlaces();
    return std::find(places.begin(), places.end(), place) != places.end();
}

// Does not move out a hero already standing there, so two heroes can share a building.
bool PlaceHero(const std::string& name, const std::string& place) {
    if (!CanPlaceHero(name, place)) return false;
    const int32_t index = Global::FindHeroIndexInGlobalList(name);
    People hero = Global::heroes[index];
    hero.placeId = place;
    Global::heroes[index] = hero;
    return true;
}

void UpgradeHero(const std::string& name) {
    int32_t index = Global::FindHeroIndexInGlobalList(name);
    if (index == -1) return;
    People hero = Global::heroes[index];
    if (!HeroCanUpgrade(hero)) return;
    // The price is read before the level rises, because it depends on the level. With prices 10
    // and 20, a hero at level 0 with 12 parts ends at level 1 with 2 parts.
    hero.parts -= *HeroNextRequirement(hero);
    hero.level += 1;
    Global::heroes[index] = hero;
}
