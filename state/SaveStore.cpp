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

void SetProtectedBool(const std::string& key, bool value) {
    SafeStore::SetInt(key, SaveBools::ToInt(value));
}
bool GetProtectedBool(const std::string& key) {
    return SaveBools::ToBool(SafeStore::GetInt(key));
}
void SetPlainBool(const std::string& key, bool value) {
    Prefs().SetInt(key, SaveBools::ToInt(value));
}
bool GetPlainBool(const std::string& key) {
    return SaveBools::ToBool(Prefs().GetInt(key));
}
void SetAmount(const std::string& key, int64_t amount) {
    Prefs().SetString(key, std::to_string(amount));
}

// Lays the saved amount over `amount` when the key exists. A text that is not a whole 64-bit
// number keeps the fresh value: losing one stock beats refusing the whole save.
void LoadAmount(const std::string& key, int64_t& amount) {
    std::optional<std::string> stored = Prefs().FindString(key);
    if (!stored && !Prefs().HasKey(key)) return;  // never saved
    std::string text = stored.value_or("");
    int64_t parsed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        Log::Warning("The saved amount under \"" + key + "\" is not a whole number (\"" + text +
                     "\"); it keeps " + std::to_string(amount));
        return;
    }
    amount = parsed;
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
void SaveIdleTimeWaiting() {
    SafeStore::SetFloat(kIdleSecondsPending, Global::idleSecondsPending);
    for (const Resource& resource : Global::resources) {
        const std::string key = resource.name + kIdleTimeSuffix;
        const auto listed = std::find_if(Global::resourcesIdleTime.begin(), Global::resourcesIdleTime.end(),
                                         [&](const ScriptableItemAndAmount& entry) {
                                             return entry.item && entry.item->name == resource.name;
                                         });
        if (Global::idleSecondsPending > 0 && listed != Global::resourcesIdleTime.end())
            SetAmount(key, listed->amount);
        else
            Prefs().DeleteKey(key);
    }
}

void LoadIdleTimeWaiting() {
    Global::idleSecondsPending = std::max(0.0f, SafeStore::GetFloat(kIdleSecondsPending));
    Global::resourcesIdleTime.clear();
    if (Global::idleSecondsPending <= 0) return;
    for (const Resource& resource : Global::resources) {
        const std::string key = resource.name + kIdleTimeSuffix;
        if (!Prefs().HasKey(key)) continue;
        int64_t amount = 0;
        LoadAmount(key, amount);
        Global::resourcesIdleTime.push_back({resource.item, amount});
    }
}

void SaveResourcesFollowed() {
    std::string names;
    for (const Resource& followed : Global::resourceTracked) names += followed.name + "\n";
    Prefs().SetString(kResourcesFollowed, names);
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

// How one value sits in the preference store.
enum class Encoding {
    plain,     // the store's own int, float or text
    protect,   // SafeStore: a hashed key and a checked value
    amount64,  // a whole 64-bit number written as text
};

// Which keys one row stands for: one per record, or one per mined resource or per recipe of a
// building (the key then ends in that resource's or product's name).
enum class Each { record, minedResource, recipe };

template <class Record>
using SavedField =
    std::variant<int32_t Record::*, float Record::*, bool Record::*, std::string Record::*,
                 std::vector<int64_t> Record::*, std::vector<bool> Record::*, std::vector<float> Record::*>;

// One row of a record's key table: the key is prefix + record name + suffix (+ item name).
template <class Record>
struct SavedKey {
    const char* suffix;
    Encoding encoding;
    SavedField<Record> field;
    bool deletedOnNewGame;
    Each each = Each::record;
};

// A record's whole key scheme, in the order the keys are written. A record whose `savedWhen`
// key is missing was never saved and keeps its fresh values.
template <class Record>
struct KeyTable {
    std::string prefix;
    const char* savedWhen;  // nullptr: always loaded
    std::vector<SavedKey<Record>> keys;
};

const KeyTable<Buildings> kBuildingKeys{
    "",
    "Level",
    {
        {"Amount", Encoding::protect, &Buildings::amount, true},
        {"Level", Encoding::protect, &Buildings::level, true},
        {"Time", Encoding::protect, &Buildings::time, true},
        {"BuildComplete", Encoding::protect, &Buildings::buildComplete, true},
        {"WorkersBuild", Encoding::protect, &Buildings::workersBuild, true},
        {"WorkersMining", Encoding::protect, &Buildings::workersMining, true},
        {"WorkersTransportation", Encoding::protect, &Buildings::workersTransportation, true},
        {"LastMiningTime", Encoding::protect, &Buildings::lastTimeResourceMining, true},
        {"LastTransportationTime", Encoding::protect, &Buildings::lastTimeResourceTransportation, true},
        {"MineTool", Encoding::protect, &Buildings::mineTool, false},
        {"TransportationTool", Encoding::protect, &Buildings::transportationTool, false},
        {"-", Encoding::amount64, &Buildings::resources, false, Each::minedResource},
        {"Craft_", Encoding::protect, &Buildings::craft, false, Each::recipe},
        {"CraftTime_", Encoding::protect, &Buildings::lastTimeCraft, false, Each::recipe},
        {"ADS", Encoding::protect, &Buildings::adsAmount, true},
    },
};

const KeyTable<Research> kResearchKeys{
    "",
    "Level",
    {
        {"Level", Encoding::protect, &Research::level, true},
        {"Time", Encoding::protect, &Research::time, true},
        {"State", Encoding::protect, &Research::researching, true},
        {"Workers", Encoding::protect, &Research::workers, true},
    },
};

const KeyTable<People> kHeroKeys{
    "Person : ",
    ": Level",
    {
        {": Parts", Encoding::protect, &People::parts, true},
        {": Level", Encoding::protect, &People::level, true},
        {": PlaceId", Encoding::plain, &People::placeId, true},
    },
};

const KeyTable<Quest> kQuestKeys{
    "",
    nullptr,
    {
        {"Accepted", Encoding::protect, &Quest::accepted, false},
        {"Fullfilled", Encoding::protect, &Quest::fullfilled, false},
        {"Completed", Encoding::protect, &Quest::completed, false},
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

void WriteValue(const std::string& key, Encoding encoding, int32_t value) {
    if (encoding == Encoding::protect)
        SafeStore::SetInt(key, value);
    else
        Prefs().SetInt(key, value);
}
void WriteValue(const std::string& key, Encoding encoding, float value) {
    if (encoding == Encoding::protect)
        SafeStore::SetFloat(key, value);
    else
        Prefs().SetFloat(key, value);
}
void WriteValue(const std::string& key, Encoding encoding, bool value) {
    WriteValue(key, encoding, SaveBools::ToInt(value));
}
void WriteValue(const std::string& key, Encoding, const std::string& value) {
    Prefs().SetString(key, value);
}
void WriteValue(const std::string& key, Encoding, int64_t value) {
    SetAmount(key, value);
}

// A missing key reads as 0, false or "" (a protected value failing its check is missing).
void ReadValue(const std::string& key, Encoding encoding, int32_t& value) {
    value = encoding == Encoding::protect ? SafeStore::GetInt(key) : Prefs().GetInt(key);
}
void ReadValue(const std::string& key, Encoding encoding, float& value) {
    value = encoding == Encoding::protect ? SafeStore::GetFloat(key) : Prefs().GetFloat(key);
}
void ReadValue(const std::string& key, Encoding encoding, bool& value) {
    int32_t stored = 0;
    ReadValue(key, encoding, stored);
    value = SaveBools::ToBool(stored);
}
void ReadValue(const std::string& key, Encoding, std::string& value) {
    value = Prefs().GetString(key);
}
void ReadValue(const std::string& key, Encoding, int64_t& value) {
    LoadAmount(key, value);
}

// List entries keep their fresh value when their key is missing.
bool KeyExists(const std::string& key, Encoding encoding) {
    return encoding == Encoding::protect ? SafeStore::HasKey(key) : Prefs().HasKey(key);
}

template <class Value>
struct IsList : std::false_type {};
template <class Value>
struct IsList<std::vector<Value>> : std::true_type {};

template <class Record>
void SaveRecord(const KeyTable<Record>& table, const Record& record) {
    const std::string base = table.prefix + record.name;
    for (const SavedKey<Record>& row : table.keys) {
        std::visit(
            [&](auto member) {
                const auto& value = record.*member;
                using Value = std::decay_t<decltype(value)>;
                if constexpr (IsList<Value>::value) {
                    std::vector<std::string> names = ListNames(record, row.each);
                    for (size_t i = 0; i < names.size() && i < value.size(); ++i)
                        if (!names[i].empty())
                            WriteValue(base + row.suffix + names[i], row.encoding,
                                       static_cast<typename Value::value_type>(value[i]));
                } else {
                    WriteValue(base + row.suffix, row.encoding, value);
                }
            },
            row.field);
    }
}

// False when the record was never saved (it keeps its fresh values).
template <class Record>
bool LoadRecord(const KeyTable<Record>& table, Record& record) {
    const std::string base = table.prefix + record.name;
    if (table.savedWhen && !SafeStore::FindInt(base + table.savedWhen)) return false;
    for (const SavedKey<Record>& row : table.keys) {
        std::visit(
            [&](auto member) {
                auto& value = record.*member;
                using Value = std::decay_t<decltype(value)>;
                if constexpr (IsList<Value>::value) {
                    std::vector<std::string> names = ListNames(record, row.each);
                    for (size_t i = 0; i < names.size() && i < value.size(); ++i) {
                        const std::string key = base + row.suffix + names[i];
                        if (names[i].empty() || !KeyExists(key, row.encoding)) continue;
                        typename Value::value_type entry = value[i];
                        ReadValue(key, row.encoding, entry);
                        value[i] = entry;
                    }
                } else {
                    ReadValue(base + row.suffix, row.encoding, value);
                }
            },
            row.field);
    }
    return true;
}

template <class Record>
void DeleteRecord(const KeyTable<Record>& table, const Record& record) {
    const std::string base = table.prefix + record.name;
    for (const SavedKey<Record>& row : table.keys) {
        if (!row.deletedOnNewGame) continue;
        if (row.encoding == Encoding::protect)
            SafeStore::DeleteKey(base + row.suffix);
        else
            Prefs().DeleteKey(base + row.suffix);
    }
}

// The lists were just built from the catalogue, one record per item, so each record loads in
// place: no name is looked up, which would cost the square of the content.
void LoadItems() {
    for (auto& [name, held] : Global::boosts) {
        held = SafeStore::GetInt(name);
        Global::boostsActive[name] = static_cast<float>(SafeStore::GetInt(name + "Active"));
    }
    for (People& hero : Global::heroes) LoadRecord(kHeroKeys, hero);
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
    timeLastShowAdsForFortune = Prefs().GetString("LastAdsShow");
    inhabitantsCurrent = SafeStore::GetInt("Inhabitants");
    inhabitantsStock = SafeStore::GetInt("InhabitantsStock");
    horses = SafeStore::GetInt("Horses");
    carts = SafeStore::GetInt("Carts");
    workersHunters = SafeStore::GetInt("WorkersHunters");
    workersWater = SafeStore::GetInt("WorkersWater");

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

void WriteSave() {
    PreferenceStore& prefs = Prefs();
    prefs.SetInt(kSave, 0);
    prefs.SetInt(kSaveFormatKey, kSaveFormat);
    prefs.SetInt(kBuildingsBuiltKey, static_cast<int32_t>(std::count_if(
                                         buildings.begin(), buildings.end(),
                                         [](const Buildings& building) { return building.level > 0; })));
    prefs.SetString("LastSession", FormatDateTime(Clock::UtcNow()));
    prefs.SetFloat("AvailableIdleAwayTime", availableIdleAwaySeconds);
    SetProtectedBool("Shop_ADS_State", adsDisabled);
    prefs.SetString("LastAdsShow", timeLastShowAdsForFortune);
    SetPlainBool("VolumeState", volumeState);
    prefs.SetFloat("MusicVolume", musicVolume);
    prefs.SetFloat("SoundsVolume", soundsVolume);
    SetPlainBool("Notifications_Beta", disableBetaPanel);
    SetPlainBool("Notifications_IdleAway", showIdleAway);
    SetPlainBool("Notifications_InfoPanel", showInfoPanel);
    SetPlainBool("Notifications_PushMessage", showPushMessage);
    SetPlainBool("Notifications_QuestOnStart", showQuestOnStart);
    SafeStore::SetInt("Inhabitants", inhabitantsCurrent);
    SafeStore::SetInt("InhabitantsStock", inhabitantsStock);
    SafeStore::SetInt("Horses", horses);
    SafeStore::SetInt("Carts", carts);
    SafeStore::SetInt("WorkersHunters", workersHunters);
    SafeStore::SetInt("WorkersWater", workersWater);

    for (const Quest& quest : quests) SaveRecord(kQuestKeys, quest);
    for (const Resource& resource : resources) SetAmount(resource.name, resource.amount);
    for (const Resource& resource : resourcesShop) SetAmount(resource.name + "Shop", resource.amount);
    for (const Instrument& instrument : instruments) SetAmount(instrument.name, instrument.amount);
    SaveIdleTimeWaiting();
    SaveResourcesFollowed();

    for (const Buildings& building : buildings) SaveRecord(kBuildingKeys, building);

    prefs.SetInt("PrayType", static_cast<int32_t>(prayType));
    for (const Research& research : researches) SaveRecord(kResearchKeys, research);
    for (const People& hero : heroes) SaveRecord(kHeroKeys, hero);
    for (const auto& [name, held] : boosts) SafeStore::SetInt(name, held);
    // Only running boosts keep an "Active" key, in whole seconds (one under a second from its
    // end truncates to 0 and ends here); every other boost loses it, so one that stopped
    // cannot come back to life on loading.
    for (const auto& [name, seconds] : boostsActive) {
        int32_t wholeSeconds = static_cast<int32_t>(seconds);
        if (IsBoostRunning(name) && wholeSeconds > 0)
            SafeStore::SetInt(name + "Active", wholeSeconds);
        else
            SafeStore::DeleteKey(name + "Active");
    }
    for (const auto& [name, held] : boosts)
        if (!boostsActive.count(name)) SafeStore::DeleteKey(name + "Active");
}

}  // namespace

bool SaveAllData() {
    PreferenceStore::Transaction transaction(Prefs());
    {
        // Landing the rows in key order walks the file's pages once, however large the town.
        PreferenceStore::KeyOrderedWrites ordered(Prefs());
        WriteSave();
    }
    if (transaction.Commit()) return true;
    Log::Error("The game could not be saved; the previous save is kept.");
    return false;
}

void DeleteAllDataFromStore() {
    PreferenceStore::Transaction transaction(Prefs());
    for (const Buildings& building : buildings) DeleteRecord(kBuildingKeys, building);
    for (const Research& research : researches) DeleteRecord(kResearchKeys, research);
    for (const People& hero : heroes) DeleteRecord(kHeroKeys, hero);
    if (!transaction.Commit()) Log::Error("The saved progress could not be deleted.");
}

}  // namespace Global
