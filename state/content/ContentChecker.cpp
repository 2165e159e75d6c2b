/*
 * Checks loaded content for values the game could not work with and adds a problem for what it
 * finds, naming file, asset and field; the content itself is left unchanged. Run looks at names
 * first, then goes through items, buildings, recipes, researches and quests. The free functions at
 * the top judge a curve at a single level, and FirstFault carries them through a range of levels.
 * Findings gather in found and join the loader's list at the end, so during the run
 * AlreadyReported compares against the loader's complaints and not against this checker's own.
 */
#include "state/content/ContentChecker.h"

#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace {

using Fault = std::optional<std::string>;

// A stream writes 0.5 as "0.5", where std::to_string would give "0.500000".
std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// What is neither resource, tool nor boost is called a hero, so a new kind of item needs its own
// line here. CheckNames also compares these words to tell kinds apart.
const char* ItemKindWord(const ScriptableItem& item) {
    if (dynamic_cast<const ScriptableResource*>(&item)) return "a resource";
    if (dynamic_cast<const ScriptableInstrument*>(&item)) return "a tool";
    if (dynamic_cast<const ScriptableBoost*>(&item)) return "a boost";
    return "a hero";
}

// The sum is made in 64 bits so that a result too large for the game's 32-bit value is seen
// instead of wrapping. A baseValue of 2000000000 with a bonusPerLevel of 100000000 gives
// 2200000000 at level 2, above the limit of 2147483647.
Fault LinearIntFault(const LinearInt& curve, int32_t level, bool mayBeNegative) {
    int64_t wide = int64_t{curve.baseValue} + int64_t{curve.bonusPerLevel} * level;
    if (wide < INT32_MIN || wide > INT32_MAX) return "does not fit a 32-bit integer";
    if (!mayBeNegative && wide < 0) return "is negative (" + std::to_string(wide) + ")";
    return std::nullopt;
}

// A template because storage curves and ingredient lines are different types that share Get,
// multiplier and baseValue. An overflow arrives as an exception from Get and is turned into a
// fault here, so one bad curve does not end the whole check.
template <class Curve>
Fault ExponentialLongFault(const Curve& curve, int32_t level) {
    try {
        if (int64_t value = curve.Get(level); value < 0) return "is negative (" + std::to_string(value) + ")";
    } catch (const std::overflow_error&) {
        return "overflows a 64-bit integer (multiplier " + std::to_string(curve.multiplier) + ", baseValue " +
               Number(curve.baseValue) + ")";
    }
    return std::nullopt;
}

// Rejects infinity and NaN but does not judge the sign, so a negative value passes here;
// PeriodFault is the stricter test.
template <class Curve>
Fault FloatFault(const Curve& curve, int32_t level) {
    if (!std::isfinite(curve.Get(level))) return std::string("is not a finite number");
    return std::nullopt;
}

// A period the countdowns restart from: zero or less would fire every frame or never stop.
Fault PeriodFault(const ExponentialFloat& curve, int32_t level) {
    float value = curve.Get(level);
    // Finiteness comes first because NaN compares false with everything and would pass the test
    // for zero or less.
    if (!std::isfinite(value)) return std::string("is not a finite number");
    if (value <= 0) return "is " + Number(value) + "; a period must stay above 0";
    return std::nullopt;
}

// Keeps references to the LoadedContent, which must outlive it. Meant for one Run per object:
// found is not emptied, so a second Run would append the first findings again.
class Checker {
public:
    explicit Checker(LoadedContent& loaded) : loaded(loaded), content(loaded.content) {}

    void Run() {
        CheckNames();
        for (const auto& item : content.items) CheckItem(*item);
        for (const auto& building : content.buildings) CheckBuilding(*building);
        for (const auto& recipe : content.recipes) CheckRecipe(*recipe);
        for (const auto& research : content.researches) CheckResearch(*research);
        for (const auto& quest : content.quests) CheckQuest(*quest);
        // Joined only now, so that one finding does not silence another on the same field. A
        // sellPrice of -1 with a buyPrice of -5 is reported both as negative and as above
        // buyPrice.
        loaded.problems.insert(loaded.problems.end(), found.begin(), found.end());
    }

private:
    // Looked up by address, so the asset must be the very object the loader registered, not a copy
    // of it.
    const std::string& FileOf(const ContentAsset& asset) { return loaded.fileOf[&asset]; }

    // A field the loader already complained about holds a default, not the designer's value.
    bool AlreadyReported(const std::string& file, const std::string& asset, const std::string& field) const {
        // True when inner is the same field as outer or a part of it. The character after the
        // match must be a dot or a bracket, so "needParts[1]" lies within "needParts" but
        // "dollarsBonus" does not lie within "dollars".
        auto within = [](const std::string& inner, const std::string& outer) {
            return inner.compare(0, outer.size(), outer) == 0 &&
                   (inner.size() == outer.size() || inner[outer.size()] == '.' || inner[outer.size()] == '[');
        };
        // Tested in both directions: a complaint about "ingredients" covers "ingredients[2]", and
        // one about a part of "ingredients[2]" covers the whole line, since a curve with one
        // defaulted part cannot be judged. The quiet list counts as well.
        for (const ContentProblems* list : {&loaded.problems, &loaded.quiet})
            for (const ContentProblem& problem : *list)
                if (problem.file == file && problem.asset == asset &&
                    (within(problem.field, field) || within(field, problem.field)))
                    return true;
        return false;
    }

    // Findings about a field's value pass through here to be held against the loader's complaints.
    // Repeated names and missing currencies are put into found directly and skip that test.
    void Report(const ContentAsset& asset, const std::string& field, std::string message) {
        const std::string& file = FileOf(asset);
        if (!AlreadyReported(file, asset.name, field))
            found.push_back({file, asset.name, field, std::move(message)});
    }

    // One line per curve: the first level at which it goes wrong.
    template <class FaultAt>
    void FirstFault(const ContentAsset& asset, const std::string& field, int32_t from, int32_t to,
                    FaultAt faultAt) {
        // A negative start is raised to 0, and a start above the end checks nothing. Callers pass
        // an end bounded by LevelsInRange, which keeps this loop short.
        for (int32_t level = std::max(from, 0); level <= to; ++level) {
            if (Fault fault = faultAt(level)) {
                Report(asset, field, *fault + " at level " + std::to_string(level));
                return;
            }
        }
    }

    // Works in two passes: names that occur more than once, with one problem per name listing the
    // files, then different names that hash to the same key. The message function supplies the
    // wording for the kind of asset.
    template <class T>
    void CheckRepeatedNames(const std::vector<std::unique_ptr<T>>& assets,
                            std::string (*message)(const std::string&), bool describeItemKinds) {
        auto repeated = Extensions::FindDuplicates(assets, [](const auto& asset) { return asset->name; });
        for (const std::string& name : repeated) {
            std::string where;
            const T* first = nullptr;
            for (const auto& asset : assets) {
                if (asset->name != name) continue;
                // The problem is filed under the first asset of that name, while where goes on to
                // list the others.
                if (!first) first = asset.get();
                if (!where.empty()) where += ", ";
                // Decided at compile time because ItemKindWord takes only items; for the other
                // asset types the call would not compile.
                if constexpr (std::is_same_v<T, ScriptableItem>)
                    if (describeItemKinds) where += std::string(ItemKindWord(*asset)) + " in ";
                where += FileOf(*asset);
            }
            found.push_back({FileOf(*first), name, "name", message(name) + " (" + where + ")"});
        }
        // Different names that share a catalogue key would keep the map from being built.
        std::map<int32_t, const T*> byKey;
        for (const auto& asset : assets) {
            // emplace leaves the first holder of a key in place, so later assets are compared with
            // that one. Equal names are passed over, as the first pass has reported them.
            auto [at, added] = byKey.emplace(Extensions::GetStableHashCode(asset->name), asset.get());
            if (!added && at->second->name != asset->name)
                Report(*asset, "name",
                       "has the same catalogue key (" + std::to_string(at->first) + ") as \"" +
                           at->second->name + "\" in " + FileOf(*at->second) + "; rename one of them");
        }
    }

    // Static, so that it can be passed as the plain function pointer CheckRepeatedNames takes.
    static std::string RecipeRepeated(const std::string& name) {
        return "more than one recipe is named " + name +
               "; buildings name their recipes, so names must differ";
    }

    void CheckNames() {
        bool mixedKinds = false;
        // One pair of items with the same name but different kinds is enough to have the kinds
        // spelled out for all repeated item names. The words are compared as std::string because
        // two char pointers would compare by address.
        for (const auto& a : content.items)
            for (const auto& b : content.items)
                if (a->name == b->name && std::string(ItemKindWord(*a)) != ItemKindWord(*b))
                    mixedKinds = true;
        CheckRepeatedNames(content.items, DuplicateAssetMessage, mixedKinds);
        CheckRepeatedNames(content.buildings, DuplicateAssetMessage, false);
        CheckRepeatedNames(content.recipes, RecipeRepeated, false);
        CheckRepeatedNames(content.researches, DuplicateAssetMessage, false);
        CheckRepeatedNames(content.quests, DuplicateQuestMessage, false);

        // Buildings and researches are separate lists, so the repeated-name check on either one
        // cannot see a name they share.
        for (const auto& research : content.researches)
            for (const auto& building : content.buildings)
                if (research->name == building->name)
                    Report(*research, "name",
                           "a building in " + FileOf(*building) +
                               " has the same name; buildings and researches would share save keys");

        // The first item with the currency's name is the one judged. When none exists there is no
        // asset to point at, so the problem names the items folder and leaves asset and field
        // blank.
        for (const char* currency : {"Coins", "Dollars"}) {
            const ScriptableItem* item = nullptr;
            for (const auto& entry : content.items)
                if (entry->name == currency && !item) item = entry.get();
            if (!item)
                found.push_back(
                    {"content/items", "", "",
                     std::string("no resource named \"") + currency +
                         "\"; the game's currencies are the resources \"Coins\" and \"Dollars\""});
            else if (!dynamic_cast<const ScriptableResource*>(item))
                Report(*item, "kind",
                       std::string("is ") + ItemKindWord(*item) + "; a currency must be a resource");
        }
    }

    // Takes 64 bits so that prices, amounts and worker counts of different widths fit without
    // narrowing. Zero is accepted.
    void NotNegative(const ContentAsset& asset, const std::string& field, int64_t value) {
        if (value < 0) Report(asset, field, "is negative (" + std::to_string(value) + ")");
    }

    void CheckItem(const ScriptableItem& item) {
        NotNegative(item, "buyPrice", item.buyPrice);
        NotNegative(item, "sellPrice", item.sellPrice);
        NotNegative(item, "shopPrice", item.shopPrice);
        // Equal prices are allowed: with a buyPrice of 10, a sellPrice of 10 passes and 11 is
        // reported.
        if (item.sellPrice > item.buyPrice)
            Report(item, "sellPrice",
                   std::to_string(item.sellPrice) + " is above buyPrice " + std::to_string(item.buyPrice) +
                       "; selling must not pay more than buying costs");
        if (const auto* hero = dynamic_cast<const ScriptablePeople*>(&item)) CheckHero(*hero);
    }

    void CheckHero(const ScriptablePeople& hero) {
        if (hero.needParts.empty())
            Report(hero, "needParts", "is empty; a hero needs at least one step (the parts to assemble it)");
        for (size_t k = 0; k < hero.needParts.size(); ++k)
            NotNegative(hero, "needParts[" + std::to_string(k) + "]", hero.needParts[k]);
        for (size_t k = 0; k < hero.bonuses.size(); ++k) {
            const HeroBonus& bonus = hero.bonuses[k];
            // Only the three speed bonuses shorten a period and so have an upper limit. For other
            // types period stays null and the value is not checked. A new speed bonus has to be
            // added here to be covered.
            const char* period = bonus.bonusType == HeroBonusType::miningSpeed           ? "mining"
                                 : bonus.bonusType == HeroBonusType::transportationSpeed ? "transport"
                                 : bonus.bonusType == HeroBonusType::craftingSpeed       ? "crafting"
                                                                                         : nullptr;
            // Written as a negation so that NaN is reported too. A value of 0.25 passes; exactly 1
            // does not.
            if (period && !(bonus.value < 1))
                Report(hero, "bonuses[" + std::to_string(k) + "].value",
                       Number(bonus.value) + " would make the " + period +
                           " period zero or negative; a speed bonus must stay below 1");
        }
    }

    // Both ends of the range are allowed. Callers stop on false, because checking curves up to an
    // unbounded maxLevel could take very long. The result is false even when Report stays silent
    // because the loader has already complained.
    bool LevelsInRange(const ContentAsset& asset, int32_t maxLevel) {
        if (maxLevel >= 0 && maxLevel <= kHighestContentLevel) return true;
        Report(asset, "maxLevel",
               std::to_string(maxLevel) + " is outside 0.." + std::to_string(kHighestContentLevel));
        return false;
    }

    // A line applies from its minlevel up to but not including its own maxLevel, cut off at the
    // asset's maxLevel. For an asset that goes to 10, a line from 2 to 5 is checked at levels 2, 3
    // and 4.
    void CheckIngredients(const ContentAsset& asset, const std::vector<ExponentialLongItems>& lines,
                          int32_t maxLevel) {
        for (size_t k = 0; k < lines.size(); ++k) {
            const ExponentialLongItems& line = lines[k];
            FirstFault(asset, "ingredients[" + std::to_string(k) + "]", line.minlevel,
                       std::min(maxLevel, line.maxLevel - 1),
                       [&](int32_t level) { return ExponentialLongFault(line, level); });
        }
    }

    // A maxLevel the loader complained about holds a default, and calling a requirement
    // unreachable on that basis would mislead.
    bool KnownMaxLevel(const ContentAsset& asset) {
        return !AlreadyReported(FileOf(asset), asset.name, "maxLevel");
    }

    // The prefix is put before the list name in the reported field: "required" gives
    // "requiredResearches[0].researachLevel". Entries without an item are skipped, since there is
    // no maxLevel to compare with.
    void CheckRequirements(const ContentAsset& asset,
                           const std::vector<ScriptableResearchAndLevel>& researches,
                           const std::vector<ScriptableBuildingAndAmountOrLevel>& buildings,
                           const std::string& prefix) {
        for (size_t k = 0; k < researches.size(); ++k) {
            const ScriptableResearchAndLevel& need = researches[k];
            // Needing exactly the last level is fine: against a maxLevel of 3, a need of 3 passes
            // and 5 is reported.
            if (need.item && need.researachLevel > need.item->maxLevel && KnownMaxLevel(*need.item))
                Report(asset, prefix + "Researches[" + std::to_string(k) + "].researachLevel",
                       std::to_string(need.researachLevel) + " can never be reached: \"" + need.item->name +
                           "\" stops at level " + std::to_string(need.item->maxLevel));
        }
        for (size_t k = 0; k < buildings.size(); ++k) {
            const ScriptableBuildingAndAmountOrLevel& need = buildings[k];
            if (need.item && need.requiredBuildingLevel > need.item->maxLevel && KnownMaxLevel(*need.item))
                Report(asset, prefix + "Buildings[" + std::to_string(k) + "].requiredBuildingLevel",
                       std::to_string(need.requiredBuildingLevel) + " can never be reached: \"" +
                           need.item->name + "\" stops at level " + std::to_string(need.item->maxLevel));
        }
    }

    void CheckBuilding(const ScriptableBuilding& b) {
        // With an unusable maxLevel the remaining checks of this building are skipped as well, so
        // they can first show up once the level is corrected.
        if (!LevelsInRange(b, b.maxLevel)) return;
        int32_t top = b.maxLevel;
        // Holds a reference to the building's curve, so an entry must not outlive the building.
        // The flag lets inhabitantsIncrease fall below zero while costs and worker counts may not.
        struct CountCurve {
            const char* field;
            const LinearInt& curve;
            bool mayBeNegative;
        };
        for (const CountCurve& c :
             {CountCurve{"coins", b.coins, false}, CountCurve{"workersNeed", b.workersNeed, false},
              CountCurve{"workersMax", b.workersMax, false},
              CountCurve{"inhabitantsIncrease", b.inhabitantsIncrease, true}})
            FirstFault(b, c.field, 0, top,
                       [&](int32_t level) { return LinearIntFault(c.curve, level, c.mayBeNegative); });
        // The pairs carry pointers so that no curve is copied. The lambda takes storage under a
        // new name because C++17 does not allow a structured binding to be captured directly.
        for (auto [field, storage] :
             {std::pair{"dollarsStorage", &b.dollarsStorage},
              std::pair{"resourceStorage", &b.resourceStorage}, std::pair{"waterStorage", &b.waterStorage},
              std::pair{"internalStorage", &b.internalStorage}})
            FirstFault(b, field, 0, top,
                       [curve = storage](int32_t level) { return ExponentialLongFault(*curve, level); });
        for (auto [field, time] :
             {std::pair{"buildTime", &b.buildTime}, std::pair{"salesTax", &b.salesTax},
              std::pair{"dollarsBonus", &b.dollarsBonus}, std::pair{"miningRate", &b.miningRate},
              std::pair{"deliverySpeed", &b.deliverySpeed}})
            FirstFault(b, field, 0, top, [curve = time](int32_t level) { return FloatFault(*curve, level); });
        FirstFault(b, "prayBonus", 0, top, [&](int32_t level) { return FloatFault(b.prayBonus, level); });

        // Built buildings (level 1 and up) count their mining and delivery periods down.
        bool earnsDollars = b.dollarsBonus.multiplier > 0;
        bool mines = !b.minedResources.empty();
        // miningRate matters to a building that earns dollars as well as to one that mines, while
        // deliverySpeed is held to the stricter period test only for mining.
        if (earnsDollars || mines)
            FirstFault(b, "miningRate", 1, top,
                       [&](int32_t level) { return PeriodFault(b.miningRate, level); });
        if (mines)
            FirstFault(b, "deliverySpeed", 1, top,
                       [&](int32_t level) { return PeriodFault(b.deliverySpeed, level); });
        if (earnsDollars && !b.dollarsItem)
            Report(b, "dollarsItem",
                   "missing; a building that earns dollars grants its income of time away in it");

        CheckIngredients(b, b.ingredients, top);
        for (size_t k = 0; k < b.minedResources.size(); ++k) {
            const ScriptableItemForResources& mined = b.minedResources[k];
            std::string at = "minedResources[" + std::to_string(k) + "]";
            // The yield is a whole percentage with 0 and 100 both allowed, unlike the fractions
            // CheckChance tests.
            if (mined.yield < 0 || mined.yield > 100)
                Report(b, at + ".yield",
                       std::to_string(mined.yield) + " is not a chance in percent (0 to 100)");
            NotNegative(b, at + ".amount", mined.amount);
        }
        CheckRequirements(b, b.requiredResearches, b.requiredBuildings, "required");
    }

    // Chances here are fractions: a quarter is 0.25, not 25. Both 0 and 1 are accepted.
    void CheckChance(const ContentAsset& asset, const std::string& field, float chance) {
        if (chance < 0 || chance > 1) Report(asset, field, Number(chance) + " is not a chance (0 to 1)");
    }

    void CheckAmounts(const ContentAsset& asset, const std::string& field,
                      const std::vector<ScriptableItemAndAmount>& list) {
        for (size_t k = 0; k < list.size(); ++k)
            NotNegative(asset, field + "[" + std::to_string(k) + "].amount", list[k].amount);
    }

    void CheckRecipe(const ScriptableRecipe& r) {
        // The negated comparison catches NaN along with zero and negative times.
        if (!(r.time > 0))
            Report(r, "time", Number(r.time) + "; a crafting run must take more than 0 seconds");
        if (!r.resultItem) {
            // The missing item has to be handled first, as the branch below reads the item's name
            // and kind.
            Report(r, "resultItem", "missing; a recipe must make something");
        } else if (!dynamic_cast<const ScriptableResource*>(r.resultItem) &&
                   !dynamic_cast<const ScriptableInstrument*>(r.resultItem)) {
            Report(r, "resultItem",
                   "\"" + r.resultItem->name + "\" is " + ItemKindWord(*r.resultItem) +
                       "; only resources and tools can be crafted");
        }
        NotNegative(r, "resultAmountMin", r.resultAmountMin);
        // Equal bounds mean a fixed amount. The maximum needs no negative test of its own: it is
        // either at least a minimum that is zero or more, or one of these two checks reports.
        if (r.resultAmountMin > r.resultAmountMax)
            Report(r, "resultAmountMax",
                   std::to_string(r.resultAmountMax) + " is below resultAmountMin " +
                       std::to_string(r.resultAmountMin));
        NotNegative(r, "workers", r.workers);
        CheckChance(r, "probabilitySuccess", r.probabilitySuccess);
        CheckChance(r, "chanceDestructionIngredients", r.chanceDestructionIngredients);
        CheckAmounts(r, "ingredients", r.ingredients);
        CheckRequirements(r, r.researches, r.buildings, "");
    }

    void CheckResearch(const ScriptableResearch& r) {
        // The curves below are read at 0 to maxLevel, so a level out of range ends the check
        // before they are touched.
        if (!LevelsInRange(r, r.maxLevel)) return;
        FirstFault(r, "coins", 0, r.maxLevel,
                   [&](int32_t level) { return LinearIntFault(r.coins, level, false); });
        FirstFault(r, "workersNeed", 0, r.maxLevel,
                   [&](int32_t level) { return LinearIntFault(r.workersNeed, level, false); });
        FirstFault(r, "dollars", 0, r.maxLevel,
                   [&](int32_t level) { return ExponentialLongFault(r.dollars, level); });
        FirstFault(r, "researchTime", 0, r.maxLevel,
                   [&](int32_t level) { return FloatFault(r.researchTime, level); });
        CheckIngredients(r, r.ingredients, r.maxLevel);
        CheckRequirements(r, r.requiredResearches, r.requiredBuildings, "required");
    }

    void CheckQuest(const ScriptableQuest& q) {
        // A chain that comes back to itself can never start.
        const ScriptableQuest* step = q.predecessor;
        // The hop limit ends the walk when the chain runs into a loop that does not include this
        // quest. If A follows B, B follows C and C follows B, the walk from A never meets A again;
        // B and C report the loop on their own walks.
        for (size_t hops = 0; step && hops <= content.quests.size(); ++hops) {
            if (step == &q) {
                Report(q, "predecessor",
                       "the chain of predecessors leads back to this quest, so it can never start");
                break;
            }
            step = step->predecessor;
        }
        CheckAmounts(q, "items", q.items);
        CheckAmounts(q, "spendItems", q.spendItems);
        CheckAmounts(q, "sellItems", q.sellItems);
        CheckAmounts(q, "buyItems", q.buyItems);
        CheckAmounts(q, "rewardItems", q.rewardItems);
        NotNegative(q, "rewardCoins", q.rewardCoins);
        NotNegative(q, "rewardInhabitants", q.rewardInhabitants);
    }

    LoadedContent& loaded;
    const ContentSet& content;
    ContentProblems found;
};

}  // namespace

// Changes only the problem list. The content must be fully loaded by then, as requirements and
// recipes are followed through pointers to other assets.
void CheckContent(LoadedContent& loaded) {
    Checker(loaded).Run();
}

// The directory test uses the error_code form, which answers false instead of throwing when the
// path cannot be examined, so the loader's problems are still returned.
LoadedContent LoadCheckedContent(const std::filesystem::path& assetsDir) {
    LoadedContent loaded = LoadContent(assetsDir);
    // Without a content folder the loader's one line says it all.
    if (std::error_code ignored; std::filesystem::is_directory(assetsDir / "content", ignored)) CheckContent(loaded);
    return loaded;
}
