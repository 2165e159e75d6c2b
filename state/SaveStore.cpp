#include "state/SaveStore.h"

#include <algorithm>
#include <charconv>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/services/SystemLanguage.h"
#include "platform/store/PreferenceStore.h"
#include "state/BoostState.h"
#include "state/ContentCatalogue.h"
#include "state/DateTimeText.h"
#include "state/Global.h"
#include "state/SafeStore.h"
#include "state/SaveBools.h"
#include "state/SaveFormat.h"

namespace {

const std::string kSave = "Save";
const std::string kLanguage = "Language";
// The time-away yield waiting on the idle panel: its seconds, and an amount per resource listed.
const std::string kIdleSecondsPending = "IdleSecondsPending";
const std::string kIdleTimeSuffix = "IdleTime";
// The names of the resources followed in the strip over the map, one a line, in its order.
const std::string kResourcesFollowed = "ResourcesFollowed";

PreferenceStore& Prefs() {
    return Global::Preferences();
}

bool GetProtectedBool(const std::string& key) {
    return SaveBools::ToBool(SafeStore::GetInt(key));
}
bool GetPlainBool(const std::string& key) {
    return SaveBools::ToBool(Prefs().GetInt(key));
}

using Global::SaveEncoding;
using Global::SavedKind;

// Where a save's writes go: into the store, or only into a list of the keys (SavedKeys), so
// the list is made by the very code that saves.
class SaveWriter {
public:
    explicit SaveWriter(std::vector<Global::SavedKey>* listing = nullptr) : listing(listing) {}

    void Int(const std::string& key, SaveEncoding encoding, int32_t value) {
        if (!Listed(key, encoding, SavedKind::whole)) StoreInt(key, encoding, value);
    }
    void Float(const std::string& key, SaveEncoding encoding, float value) {
        if (Listed(key, encoding, SavedKind::real)) return;
        if (encoding == SaveEncoding::protect)
            SafeStore::SetFloat(key, value);
        else
            Prefs().SetFloat(key, value);
    }
    void Bool(const std::string& key, SaveEncoding encoding, bool value) {
        if (!Listed(key, encoding, SavedKind::truth)) StoreInt(key, encoding, SaveBools::ToInt(value));
    }
    void Text(const std::string& key, const std::string& value) {
        if (Listed(key, SaveEncoding::plain, SavedKind::text)) return;
        Prefs().SetString(key, value);
    }
    // A whole 64-bit number, written as text.
    void Amount(const std::string& key, int64_t amount) {
        if (Listed(key, SaveEncoding::amount64, SavedKind::amount)) return;
        Prefs().SetString(key, std::to_string(amount));
    }
    void Delete(const std::string& key, SaveEncoding encoding) {
        if (listing) return;
        if (encoding == SaveEncoding::protect)
            SafeStore::DeleteKey(key);
        else
            Prefs().DeleteKey(key);
    }

private:
    static void StoreInt(const std::string& key, SaveEncoding encoding, int32_t value) {
        if (encoding == SaveEncoding::protect)
            SafeStore::SetInt(key, value);
        else
            Prefs().SetInt(key, value);
    }
    bool Listed(const std::string& key, SaveEncoding encoding, SavedKind kind) {
        if (listing) listing->push_back({key, encoding, kind});
        return listing != nullptr;
    }

    std::vector<Global::SavedKey>* listing;
};

// The most a saved count may be, and the longest a saved timer may run either way (timers run
// past 0 by a frame's overshoot). Far beyond what a town reaches; twenty counts still add up
// within 32 bits.
constexpr double kMostCount = 100'000'000;
constexpr double kMostSeconds = 1e9;  // some thirty years

void WarnOutOfRange(const std::string& key) {
    Log::Warning("The saved value under \"" + key + "\" is out of its range; it loads as if it were not saved");
}

// The saved amount when the key holds a whole 64-bit number (every one is a stock the ledger
// handles). Anything else counts as not saved: losing one stock beats refusing the whole save.
std::optional<int64_t> FindAmount(const std::string& key) {
    std::optional<std::string> stored = Prefs().FindString(key);
    if (!stored && !Prefs().HasKey(key)) return std::nullopt;  // never saved
    std::string text = stored.value_or("");
    int64_t parsed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        Log::Warning("The saved amount under \"" + key + "\" is not a whole number (\"" + text.substr(0, 40) +
                     "\"); it loads as if it were not saved");
        return std::nullopt;
    }
    return parsed;
}

// Lays the saved amount over `amount` when there is a good one.
void LoadAmount(const std::string& key, int64_t& amount) {
    if (std::optional<int64_t> saved = FindAmount(key)) amount = *saved;
}

// A protected count from 0 to kMostCount; anything else reads as 0, as a missing one does.
int32_t LoadCount(const std::string& key) {
    const int32_t saved = SafeStore::GetInt(key);
    if (saved >= 0 && saved <= kMostCount) return saved;
    WarnOutOfRange(key);
    return 0;
}

// A volume from 0 to 1; anything else in the store (NaN included) keeps the fresh one.
float LoadVolume(const std::string& key, float fresh) {
    const float stored = Prefs().GetFloat(key, fresh);
    if (stored >= 0.0f && stored <= 1.0f) return stored;
    Log::Warning("The saved volume under \"" + key + "\" is not from 0 to 1; it keeps " +
                 std::to_string(fresh));
    return fresh;
}

// A yield the player has not collected yet (the game ended with the idle panel open) waits in
// the store, so the panel shows it again at the next start.
void SaveIdleTimeWaiting(SaveWriter& save) {
    save.Float(kIdleSecondsPending, SaveEncoding::protect, Global::idleSecondsPending);
    for (const Resource& resource : Global::resources) {
        const std::string key = resource.name + kIdleTimeSuffix;
        const auto listed = std::find_if(Global::resourcesIdleTime.begin(), Global::resourcesIdleTime.end(),
                                         [&](const ScriptableItemAndAmount& entry) {
                                             return entry.item && entry.item->name == resource.name;
                                         });
        if (Global::idleSecondsPending > 0 && listed != Global::resourcesIdleTime.end())
            save.Amount(key, listed->amount);
        else
            save.Delete(key, SaveEncoding::amount64);
    }
}

void LoadIdleTimeWaiting() {
    Global::idleSecondsPending = SafeStore::GetFloat(kIdleSecondsPending);
    if (!(Global::idleSecondsPending >= 0 && Global::idleSecondsPending <= kMostSeconds)) {
        if (Global::idleSecondsPending != 0) WarnOutOfRange(kIdleSecondsPending);
        Global::idleSecondsPending = 0;
    }
    Global::resourcesIdleTime.clear();
    if (Global::idleSecondsPending <= 0) return;
    for (const Resource& resource : Global::resources) {
        if (std::optional<int64_t> amount = FindAmount(resource.name + kIdleTimeSuffix))
            Global::resourcesIdleTime.push_back({resource.item, *amount});
    }
}

void SaveResourcesFollowed(SaveWriter& save) {
    std::string names;
    for (const Resource& followed : Global::resourceTracked) names += followed.name + "\n";
    save.Text(kResourcesFollowed, names);
}

// Names the content no longer has are dropped; each resource is followed once.
void LoadResourcesFollowed() {
    Global::resourceTracked.clear();
    const std::string names = Prefs().GetString(kResourcesFollowed);
    size_t start = 0;
    for (size_t end = names.find('\n'); end != std::string::npos; start = end + 1, end = names.find('\n', start)) {
        const std::string name = names.substr(start, end - start);
        const int index = Global::FindResourceIndexInGlobalList(name);
        const bool listed = std::any_of(Global::resourceTracked.begin(), Global::resourceTracked.end(),
                                        [&](const Resource& followed) { return followed.name == name; });
        if (index >= 0 && !listed) Global::resourceTracked.push_back(Global::resources[index]);
    }
}

Languages LanguageFromSystem() {
    std::string code = SystemLanguageCode();
    return code == "ru" || code == "be" || code == "uk" ? Languages::Rus : Languages::Eng;
}

// A stored enumeration outside its values reads as the first one.
template <class Enum>
Enum EnumFromStore(int32_t stored, Enum last) {
    return stored >= 0 && stored <= static_cast<int32_t>(last) ? static_cast<Enum>(stored) : Enum{};
}

// Which keys one row stands for: one per record, or one per mined resource or per recipe of a
// building (the key then ends in that resource's or product's name).
enum class Each { record, minedResource, recipe };

template <class Record>
using SavedField =
    std::variant<int32_t Record::*, float Record::*, bool Record::*, std::string Record::*,
                 std::vector<int64_t> Record::*, std::vector<bool> Record::*, std::vector<float> Record::*>;

// One row of a record's key table: the key is prefix + record name + suffix (+ item name).
// Whether a loaded number is one the record can hold; one that is not (NaN included) loads as if
// it were not saved.
template <class Record>
using Within = bool (*)(const Record&, double value);

template <class Record>
bool Count(const Record&, double value) {
    return value >= 0 && value <= kMostCount;
}
template <class Record>
bool Seconds(const Record&, double value) {
    return value >= -kMostSeconds && value <= kMostSeconds;
}
bool BuildingLevel(const Buildings& building, double level) {
    return level >= 0 && level <= building.item->maxLevel;
}
bool MiningTool(const Buildings& building, double tool) {
    return tool >= 0 && tool <= static_cast<double>(building.item->miningTools.size());
}
bool TransportationTool(const Buildings& building, double tool) {
    return tool >= 0 && tool <= static_cast<double>(building.item->transportationTools.size());
}
bool ResearchLevel(const Research& research, double level) {
    return level >= 0 && level <= research.item->maxLevel;
}
bool Percent(const Quest&, double value) {
    return value >= 0 && value <= 100;
}
bool HeroLevel(const People& hero, double level) {
    return level >= 0 && level <= static_cast<double>(hero.item->needParts.size());
}

template <class Record>
struct KeyRow {
    const char* suffix;
    SaveEncoding encoding;
    SavedField<Record> field;
    bool deletedOnNewGame;
    Within<Record> within;  // nullptr: every value the field's type holds
    Each each = Each::record;
};

// A record's whole key scheme, in the order the keys are written. A record whose `savedWhen`
// key is missing was never saved and keeps its fresh values.
template <class Record>
struct KeyTable {
    std::string prefix;
    const char* savedWhen;  // nullptr: always loaded
    std::vector<KeyRow<Record>> keys;
};

const KeyTable<Buildings> kBuildingKeys{
    "",
    "Level",
    {
        {"Amount", SaveEncoding::protect, &Buildings::amount, true, Count},
        {"Level", SaveEncoding::protect, &Buildings::level, true, BuildingLevel},
        {"Time", SaveEncoding::protect, &Buildings::time, true, Seconds},
        {"BuildComplete", SaveEncoding::protect, &Buildings::buildComplete, true, nullptr},
        {"WorkersBuild", SaveEncoding::protect, &Buildings::workersBuild, true, Count},
        {"WorkersMining", SaveEncoding::protect, &Buildings::workersMining, true, Count},
        {"WorkersTransportation", SaveEncoding::protect, &Buildings::workersTransportation, true, Count},
        {"LastMiningTime", SaveEncoding::protect, &Buildings::lastTimeResourceMining, true, Seconds},
        {"LastTransportationTime", SaveEncoding::protect, &Buildings::lastTimeResourceTransportation, true, Seconds},
        {"MineTool", SaveEncoding::protect, &Buildings::mineTool, false, MiningTool},
        {"TransportationTool", SaveEncoding::protect, &Buildings::transportationTool, false, TransportationTool},
        {"-", SaveEncoding::amount64, &Buildings::resources, false, nullptr, Each::minedResource},
        {"Craft_", SaveEncoding::protect, &Buildings::craft, false, nullptr, Each::recipe},
        {"CraftTime_", SaveEncoding::protect, &Buildings::lastTimeCraft, false, Seconds, Each::recipe},
        {"ADS", SaveEncoding::protect, &Buildings::adsAmount, true, Count},
    },
};

const KeyTable<Research> kResearchKeys{
    "",
    "Level",
    {
        {"Level", SaveEncoding::protect, &Research::level, true, ResearchLevel},
        {"Time", SaveEncoding::protect, &Research::time, true, Seconds},
        {"State", SaveEncoding::protect, &Research::researching, true, nullptr},
        {"Workers", SaveEncoding::protect, &Research::workers, true, Count},
    },
};

const KeyTable<People> kHeroKeys{
    "Person : ",
    ": Level",
    {
        {": Parts", SaveEncoding::protect, &People::parts, true, Count},
        {": Level", SaveEncoding::protect, &People::level, true, HeroLevel},
        {": PlaceId", SaveEncoding::plain, &People::placeId, true, nullptr},
    },
};

const KeyTable<Quest> kQuestKeys{
    "",
    nullptr,
    {
        {"Accepted", SaveEncoding::protect, &Quest::accepted, false, nullptr},
        {"Fullfilled", SaveEncoding::protect, &Quest::fullfilled, false, Percent},
        {"Completed", SaveEncoding::protect, &Quest::completed, false, nullptr},
    },
};

// The item names a list row's keys end in, one per list entry ("" where the entry has none).
template <class Record>
std::vector<std::string> ListNames(const Record&, Each) {
    return {};
}
std::vector<std::string> ListNames(const Buildings& building, Each each) {
    std::vector<std::string> names;
    if (each == Each::minedResource) {
        for (const auto& mined : building.item->minedResources)
            names.push_back(mined.item ? mined.item->name : "");
    } else {
        for (const ScriptableRecipe* recipe : building.item->craft)
            names.push_back(recipe && recipe->resultItem ? recipe->resultItem->name : "");
    }
    return names;
}

void WriteValue(SaveWriter& save, const std::string& key, SaveEncoding encoding, int32_t value) {
    save.Int(key, encoding, value);
}
void WriteValue(SaveWriter& save, const std::string& key, SaveEncoding encoding, float value) {
    save.Float(key, encoding, value);
}
void WriteValue(SaveWriter& save, const std::string& key, SaveEncoding encoding, bool value) {
    save.Bool(key, encoding, value);
}
void WriteValue(SaveWriter& save, const std::string& key, SaveEncoding, const std::string& value) {
    save.Text(key, value);
}
void WriteValue(SaveWriter& save, const std::string& key, SaveEncoding, int64_t value) {
    save.Amount(key, value);
}

// False when the key is missing or holds no value of its type (a protected value failing its
// check is missing).
bool FindValue(const std::string& key, SaveEncoding encoding, int32_t& value) {
    std::optional<int32_t> found = encoding == SaveEncoding::protect ? SafeStore::FindInt(key) : Prefs().FindInt(key);
    if (found) value = *found;
    return found.has_value();
}
bool FindValue(const std::string& key, SaveEncoding encoding, float& value) {
    std::optional<float> found =
        encoding == SaveEncoding::protect ? SafeStore::FindFloat(key) : Prefs().FindFloat(key);
    if (found) value = *found;
    return found.has_value();
}
bool FindValue(const std::string& key, SaveEncoding encoding, bool& value) {
    int32_t stored = 0;
    if (!FindValue(key, encoding, stored)) return false;
    value = SaveBools::ToBool(stored);
    return true;
}
bool FindValue(const std::string& key, SaveEncoding, std::string& value) {
    std::optional<std::string> found = Prefs().FindString(key);
    if (found) value = std::move(*found);
    return found.has_value();
}
bool FindValue(const std::string& key, SaveEncoding, int64_t& value) {
    std::optional<int64_t> found = FindAmount(key);
    if (found) value = *found;
    return found.has_value();
}

// The saved value when there is one the record can hold.
template <class Record, class Value>
bool FindWithin(const KeyRow<Record>& row, const Record& record, const std::string& key, Value& value) {
    Value found{};
    if (!FindValue(key, row.encoding, found)) return false;
    if constexpr (std::is_arithmetic_v<Value>) {
        if (row.within && !row.within(record, static_cast<double>(found))) {
            WarnOutOfRange(key);
            return false;
        }
    }
    value = std::move(found);
    return true;
}

template <class Value>
struct IsList : std::false_type {};
template <class Value>
struct IsList<std::vector<Value>> : std::true_type {};

template <class Record>
void SaveRecord(SaveWriter& save, const KeyTable<Record>& table, const Record& record) {
    const std::string base = table.prefix + record.name;
    for (const KeyRow<Record>& row : table.keys) {
        std::visit(
            [&](auto member) {
                const auto& value = record.*member;
                using Value = std::decay_t<decltype(value)>;
                if constexpr (IsList<Value>::value) {
                    std::vector<std::string> names = ListNames(record, row.each);
                    for (size_t i = 0; i < names.size() && i < value.size(); ++i)
                        if (!names[i].empty())
                            WriteValue(save, base + row.suffix + names[i], row.encoding,
                                       static_cast<typename Value::value_type>(value[i]));
                } else {
                    WriteValue(save, base + row.suffix, row.encoding, value);
                }
            },
            row.field);
    }
}

// The row of the key whose presence says the record was saved.
template <class Record>
const KeyRow<Record>& SavedWhenRow(const KeyTable<Record>& table) {
    return *std::find_if(table.keys.begin(), table.keys.end(),
                         [&](const KeyRow<Record>& row) { return std::string(row.suffix) == table.savedWhen; });
}

// False when the record was never saved (it keeps its fresh values). A value missing or out of
// its range reads as 0, false or ""; a list entry then keeps its fresh value.
template <class Record>
bool LoadRecord(const KeyTable<Record>& table, Record& record) {
    const std::string base = table.prefix + record.name;
    int32_t savedWhen = 0;
    if (table.savedWhen && !FindWithin(SavedWhenRow(table), record, base + table.savedWhen, savedWhen)) return false;
    for (const KeyRow<Record>& row : table.keys) {
        std::visit(
            [&](auto member) {
                auto& value = record.*member;
                using Value = std::decay_t<decltype(value)>;
                if constexpr (IsList<Value>::value) {
                    std::vector<std::string> names = ListNames(record, row.each);
                    for (size_t i = 0; i < names.size() && i < value.size(); ++i) {
                        typename Value::value_type entry = value[i];
                        if (!names[i].empty() && FindWithin(row, record, base + row.suffix + names[i], entry))
                            value[i] = entry;
                    }
                } else if (!FindWithin(row, record, base + row.suffix, value)) {
                    value = Value{};
                }
            },
            row.field);
    }
    return true;
}

template <class Record>
void DeleteRecord(SaveWriter& save, const KeyTable<Record>& table, const Record& record) {
    const std::string base = table.prefix + record.name;
    for (const KeyRow<Record>& row : table.keys) {
        if (row.deletedOnNewGame) save.Delete(base + row.suffix, row.encoding);
    }
}

// The lists were just built from the catalogue, one record per item, so each record loads in
// place: no name is looked up, which would cost the square of the content.
void LoadItems() {
    for (auto& [name, held] : Global::boosts) {
        held = LoadCount(name);
        Global::boostsActive[name] = static_cast<float>(LoadCount(name + "Active"));
    }
    for (People& hero : Global::heroes) {
        LoadRecord(kHeroKeys, hero);
        // A hero stands at a building of the town or nowhere.
        if (hero.placeId != kNoPlace && Global::FindBuildingIndexInGlobalList(hero.placeId) < 0) {
            if (!hero.placeId.empty()) WarnOutOfRange("Person : " + hero.name + ": PlaceId");
            hero.placeId.clear();
        }
    }
    for (Instrument& instrument : Global::instruments) LoadAmount(instrument.name, instrument.amount);
    for (Resource& resource : Global::resources) LoadAmount(resource.name, resource.amount);
    for (Resource& resource : Global::resourcesShop) LoadAmount(resource.name + "Shop", resource.amount);
}

}  // namespace

namespace Global {

bool LoadSettings() {
    if (!Prefs().HasKey(kSave)) {
        language = LanguageFromSystem();
        Prefs().SetInt(kLanguage, static_cast<int32_t>(language));
        return false;
    }
    language = EnumFromStore(Prefs().GetInt(kLanguage), Languages::Spa);
    volumeState = GetPlainBool("VolumeState");
    musicVolume = LoadVolume("MusicVolume", musicVolume);
    soundsVolume = LoadVolume("SoundsVolume", soundsVolume);
    disableBetaPanel = GetPlainBool("Notifications_Beta");
    showIdleAway = GetPlainBool("Notifications_IdleAway");
    showInfoPanel = GetPlainBool("Notifications_InfoPanel");
    showPushMessage = GetPlainBool("Notifications_PushMessage");
    showQuestOnStart = GetPlainBool("Notifications_QuestOnStart");
    return true;
}

bool LoadAllData() {
    CreateNullLists();
    // Every row in one scan: consistent, and a lookup per key instead of a walk down the file.
    PreferenceStore::ScannedReads scan(Prefs());
    if (!Prefs().HasKey(kSave)) return false;

    adsDisabled = GetProtectedBool("Shop_ADS_State");
    // The time the fortune wheel's video can be watched again, or none.
    timeLastShowAdsForFortune = Prefs().GetString("LastAdsShow");
    if (!timeLastShowAdsForFortune.empty() && !ParseDateTime(timeLastShowAdsForFortune)) {
        WarnOutOfRange("LastAdsShow");
        timeLastShowAdsForFortune.clear();
    }
    inhabitantsCurrent = LoadCount("Inhabitants");
    inhabitantsStock = LoadCount("InhabitantsStock");
    horses = LoadCount("Horses");
    carts = LoadCount("Carts");
    workersHunters = LoadCount("WorkersHunters");
    workersWater = LoadCount("WorkersWater");

    LoadItems();
    LoadIdleTimeWaiting();
    LoadResourcesFollowed();
    for (Quest& quest : quests) LoadRecord(kQuestKeys, quest);
    for (Buildings& building : buildings)
        if (LoadRecord(kBuildingKeys, building)) building.showRedPrompt = false;
    prayType = EnumFromStore(Prefs().GetInt("PrayType"), PreyType::researchSpeed);
    for (Research& research : researches) LoadRecord(kResearchKeys, research);
    return true;
}

namespace {

void WriteSave(SaveWriter& save) {
    save.Int(kSave, SaveEncoding::plain, 0);
    save.Int(kSaveFormatKey, SaveEncoding::plain, kSaveFormat);
    save.Int(kBuildingsBuiltKey, SaveEncoding::plain,
             static_cast<int32_t>(std::count_if(buildings.begin(), buildings.end(),
                                                [](const Buildings& building) { return building.level > 0; })));
    save.Text("LastSession", FormatDateTime(Clock::UtcNow()));
    save.Float("AvailableIdleAwayTime", SaveEncoding::plain, availableIdleAwaySeconds);
    save.Bool("Shop_ADS_State", SaveEncoding::protect, adsDisabled);
    save.Text("LastAdsShow", timeLastShowAdsForFortune);
    save.Bool("VolumeState", SaveEncoding::plain, volumeState);
    save.Float("MusicVolume", SaveEncoding::plain, musicVolume);
    save.Float("SoundsVolume", SaveEncoding::plain, soundsVolume);
    save.Bool("Notifications_Beta", SaveEncoding::plain, disableBetaPanel);
    save.Bool("Notifications_IdleAway", SaveEncoding::plain, showIdleAway);
    save.Bool("Notifications_InfoPanel", SaveEncoding::plain, showInfoPanel);
    save.Bool("Notifications_PushMessage", SaveEncoding::plain, showPushMessage);
    save.Bool("Notifications_QuestOnStart", SaveEncoding::plain, showQuestOnStart);
    save.Int("Inhabitants", SaveEncoding::protect, inhabitantsCurrent);
    save.Int("InhabitantsStock", SaveEncoding::protect, inhabitantsStock);
    save.Int("Horses", SaveEncoding::protect, horses);
    save.Int("Carts", SaveEncoding::protect, carts);
    save.Int("WorkersHunters", SaveEncoding::protect, workersHunters);
    save.Int("WorkersWater", SaveEncoding::protect, workersWater);

    for (const Quest& quest : quests) SaveRecord(save, kQuestKeys, quest);
    for (const Resource& resource : resources) save.Amount(resource.name, resource.amount);
    for (const Resource& resource : resourcesShop) save.Amount(resource.name + "Shop", resource.amount);
    for (const Instrument& instrument : instruments) save.Amount(instrument.name, instrument.amount);
    SaveIdleTimeWaiting(save);
    SaveResourcesFollowed(save);

    for (const Buildings& building : buildings) SaveRecord(save, kBuildingKeys, building);

    save.Int("PrayType", SaveEncoding::plain, static_cast<int32_t>(prayType));
    for (const Research& research : researches) SaveRecord(save, kResearchKeys, research);
    for (const People& hero : heroes) SaveRecord(save, kHeroKeys, hero);
    for (const auto& [name, held] : boosts) save.Int(name, SaveEncoding::protect, held);
    // Only running boosts keep an "Active" key, in whole seconds (one under a second from its
    // end truncates to 0 and ends here); every other boost loses it, so one that stopped
    // cannot come back to life on loading.
    for (const auto& [name, seconds] : boostsActive) {
        int32_t wholeSeconds = static_cast<int32_t>(seconds);
        if (IsBoostRunning(name) && wholeSeconds > 0)
            save.Int(name + "Active", SaveEncoding::protect, wholeSeconds);
        else
            save.Delete(name + "Active", SaveEncoding::protect);
    }
    for (const auto& [name, held] : boosts)
        if (!boostsActive.count(name)) save.Delete(name + "Active", SaveEncoding::protect);
}

}  // namespace

bool SaveAllData() {
    PreferenceStore::Transaction transaction(Prefs());
    {
        // Landing the rows in key order walks the file's pages once, however large the town.
        PreferenceStore::KeyOrderedWrites ordered(Prefs());
        SaveWriter save;
        WriteSave(save);
    }
    if (transaction.Commit()) return true;
    Log::Error("The game could not be saved; the previous save is kept.");
    return false;
}

void DeleteAllDataFromStore() {
    PreferenceStore::Transaction transaction(Prefs());
    SaveWriter save;
    for (const Buildings& building : buildings) DeleteRecord(save, kBuildingKeys, building);
    for (const Research& research : researches) DeleteRecord(save, kResearchKeys, research);
    for (const People& hero : heroes) DeleteRecord(save, kHeroKeys, hero);
    if (!transaction.Commit()) Log::Error("The saved progress could not be deleted.");
}

std::vector<SavedKey> SavedKeys() {
    std::vector<SavedKey> keys;
    SaveWriter listing(&keys);
    WriteSave(listing);
    return keys;
}

}  // namespace Global
