#include "state/SaveStore.h"

#include <algorithm>
#include <charconv>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/services/SystemLanguage.h"
#include "platform/store/PreferenceStore.h"
#include "state/BoostState.h"
#include "state/ContentCatalogue.h"
#include "state/DateTimeText.h"
#include "state/Global.h"
#include "state/SafeStore.h"
#include "ui/Formatting.h"

namespace {

const std::string kSave = "Save";
const std::string kLanguage = "Language";
const std::string kPerson = "Person : ";
// The time-away yield waiting on the idle panel: its seconds, and an amount per resource listed.
const std::string kIdleSecondsPending = "IdleSecondsPending";
const std::string kIdleTimeSuffix = "IdleTime";

PreferenceStore& Prefs() {
    return Global::Preferences();
}

void SetProtectedBool(const std::string& key, bool value) {
    SafeStore::SetInt(key, UIUtils::ToInt(value));
}
bool GetProtectedBool(const std::string& key) {
    return UIUtils::ToBool(SafeStore::GetInt(key));
}
void SetPlainBool(const std::string& key, bool value) {
    Prefs().SetInt(key, UIUtils::ToInt(value));
}
bool GetPlainBool(const std::string& key) {
    return UIUtils::ToBool(Prefs().GetInt(key));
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
    Log::Warning("The saved volume under \"" + key + "\" is not from 0 to 1; it keeps " + std::to_string(fresh));
    return fresh;
}

// A yield the player has not collected yet (the game ended with the idle panel open) waits in
// the store, so the panel shows it again at the next start.
void SaveIdleTimeWaiting() {
    SafeStore::SetFloat(kIdleSecondsPending, Global::idleSecondsPending);
    for (const Resource& resource : Global::resources) {
        const std::string key = resource.name + kIdleTimeSuffix;
        const auto listed = std::find_if(
            Global::resourcesIdleTime.begin(), Global::resourcesIdleTime.end(),
            [&](const ScriptableItemAndAmount& entry) { return entry.item && entry.item->name == resource.name; });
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

Languages LanguageFromSystem() {
    std::string code = SystemLanguageCode();
    return code == "ru" || code == "be" || code == "uk" ? Languages::Rus : Languages::Eng;
}

// A stored enumeration outside its values reads as the first one.
template <class Enum>
Enum EnumFromStore(int32_t stored, Enum last) {
    return stored >= 0 && stored <= static_cast<int32_t>(last) ? static_cast<Enum>(stored) : Enum{};
}

void SaveBuilding(const Buildings& building) {
    const std::string& n = building.name;
    SafeStore::SetInt(n + "Amount", building.amount);
    SafeStore::SetInt(n + "Level", building.level);
    SafeStore::SetFloat(n + "Time", building.time);
    SetProtectedBool(n + "BuildComplete", building.buildComplete);
    SafeStore::SetInt(n + "WorkersBuild", building.workersBuild);
    SafeStore::SetInt(n + "WorkersMining", building.workersMining);
    SafeStore::SetInt(n + "WorkersTransportation", building.workersTransportation);
    SafeStore::SetFloat(n + "LastMiningTime", building.lastTimeResourceMining);
    SafeStore::SetFloat(n + "LastTransportationTime", building.lastTimeResourceTransportation);
    SafeStore::SetInt(n + "MineTool", building.mineTool);
    SafeStore::SetInt(n + "TransportationTool", building.transportationTool);
    const auto& mined = building.item->minedResources;
    for (size_t j = 0; j < mined.size() && j < building.resources.size(); ++j)
        if (mined[j].item) SetAmount(n + "-" + mined[j].item->name, building.resources[j]);
    const auto& recipes = building.item->craft;
    for (size_t k = 0; k < recipes.size() && k < building.craft.size(); ++k) {
        if (!recipes[k] || !recipes[k]->resultItem) continue;
        const std::string& product = recipes[k]->resultItem->name;
        SetProtectedBool(n + "Craft_" + product, building.craft[k]);
        SafeStore::SetFloat(n + "CraftTime_" + product, building.lastTimeCraft[k]);
    }
    SafeStore::SetInt(n + "ADS", building.adsAmount);
}

void LoadBuilding(Buildings& building) {
    const std::string& n = building.name;
    std::optional<int32_t> level = SafeStore::FindInt(n + "Level");
    if (!level) return;
    building.amount = SafeStore::GetInt(n + "Amount");
    building.level = *level;
    building.time = SafeStore::GetFloat(n + "Time");
    building.buildComplete = GetProtectedBool(n + "BuildComplete");
    building.workersBuild = SafeStore::GetInt(n + "WorkersBuild");
    building.workersMining = SafeStore::GetInt(n + "WorkersMining");
    building.workersTransportation = SafeStore::GetInt(n + "WorkersTransportation");
    const auto& mined = building.item->minedResources;
    for (size_t j = 0; j < mined.size() && j < building.resources.size(); ++j)
        if (mined[j].item) LoadAmount(n + "-" + mined[j].item->name, building.resources[j]);
    building.lastTimeResourceMining = SafeStore::GetFloat(n + "LastMiningTime");
    building.lastTimeResourceTransportation = SafeStore::GetFloat(n + "LastTransportationTime");
    building.mineTool = SafeStore::GetInt(n + "MineTool");
    building.transportationTool = SafeStore::GetInt(n + "TransportationTool");
    const auto& recipes = building.item->craft;
    for (size_t k = 0; k < recipes.size() && k < building.craft.size(); ++k) {
        if (!recipes[k] || !recipes[k]->resultItem) continue;
        const std::string& product = recipes[k]->resultItem->name;
        std::optional<int32_t> crafting = SafeStore::FindInt(n + "Craft_" + product);
        if (!crafting) continue;
        building.craft[k] = UIUtils::ToBool(*crafting);
        building.lastTimeCraft[k] = SafeStore::GetFloat(n + "CraftTime_" + product);
    }
    building.adsAmount = SafeStore::GetInt(n + "ADS");
    building.showRedPrompt = false;
}

void LoadItems() {
    const CatalogueMap<ScriptableItem>* items = ScriptableItem::All();
    if (!items) return;
    for (const auto& [hash, item] : *items) {
        const std::string& n = item->name;
        if (dynamic_cast<const ScriptableBoost*>(item)) {
            Global::boosts[n] = SafeStore::GetInt(n);
            Global::boostsActive[n] = static_cast<float>(SafeStore::GetInt(n + "Active"));
        } else if (dynamic_cast<const ScriptablePeople*>(item)) {
            std::optional<int32_t> level = SafeStore::FindInt(kPerson + n + ": Level");
            int index = Global::FindHeroIndexInGlobalList(n);
            if (!level || index < 0) continue;
            People hero = Global::heroes[index];
            hero.parts = SafeStore::GetInt(kPerson + n + ": Parts");
            hero.level = *level;
            hero.placeId = Prefs().GetString(kPerson + n + ": PlaceId");
            Global::heroes[index] = hero;
        } else if (dynamic_cast<const ScriptableInstrument*>(item)) {
            int index = Global::FindInstrumentIndexInGlobalList(n);
            if (index >= 0) LoadAmount(n, Global::instruments[index].amount);
        } else {
            int index = Global::FindResourceIndexInGlobalList(n);
            if (index >= 0) LoadAmount(n, Global::resources[index].amount);
            int shopIndex = Global::FindResourceIndexInGlobalListShop(n);
            if (shopIndex >= 0) LoadAmount(n + "Shop", Global::resourcesShop[shopIndex].amount);
        }
    }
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
    // Read from one snapshot: consistent, and far quicker than a read lock per key.
    PreferenceStore::Transaction snapshot(Prefs());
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
    for (Quest& quest : quests) {
        quest.accepted = GetProtectedBool(quest.name + "Accepted");
        quest.fullfilled = SafeStore::GetFloat(quest.name + "Fullfilled");
        quest.completed = GetProtectedBool(quest.name + "Completed");
    }
    for (Buildings& building : buildings) LoadBuilding(building);
    prayType = EnumFromStore(Prefs().GetInt("PrayType"), PreyType::researchSpeed);
    for (Research& research : researches) {
        const std::string& n = research.name;
        std::optional<int32_t> level = SafeStore::FindInt(n + "Level");
        if (!level) continue;
        research.level = *level;
        research.time = SafeStore::GetFloat(n + "Time");
        research.researching = GetProtectedBool(n + "State");
        research.workers = SafeStore::GetInt(n + "Workers");
    }
    return true;
}

bool SaveAllData() {
    PreferenceStore& prefs = Prefs();
    PreferenceStore::Transaction transaction(prefs);

    prefs.SetInt(kSave, 0);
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

    for (const Quest& quest : quests) {
        SetProtectedBool(quest.name + "Accepted", quest.accepted);
        SafeStore::SetFloat(quest.name + "Fullfilled", quest.fullfilled);
        SetProtectedBool(quest.name + "Completed", quest.completed);
    }
    for (const Resource& resource : resources) SetAmount(resource.name, resource.amount);
    for (const Resource& resource : resourcesShop) SetAmount(resource.name + "Shop", resource.amount);
    for (const Instrument& instrument : instruments) SetAmount(instrument.name, instrument.amount);
    SaveIdleTimeWaiting();

    for (const Buildings& building : buildings) SaveBuilding(building);

    prefs.SetInt("PrayType", static_cast<int32_t>(prayType));
    for (const Research& research : researches) {
        SafeStore::SetInt(research.name + "Level", research.level);
        SafeStore::SetFloat(research.name + "Time", research.time);
        SetProtectedBool(research.name + "State", research.researching);
        SafeStore::SetInt(research.name + "Workers", research.workers);
    }
    for (const People& hero : heroes) {
        SafeStore::SetInt(kPerson + hero.name + ": Parts", hero.parts);
        SafeStore::SetInt(kPerson + hero.name + ": Level", hero.level);
        prefs.SetString(kPerson + hero.name + ": PlaceId", hero.placeId);
    }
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

    if (transaction.Commit()) return true;
    Log::Error("The game could not be saved; the previous save is kept.");
    return false;
}

void DeleteAllDataFromStore() {
    PreferenceStore::Transaction transaction(Prefs());
    for (const Buildings& building : buildings) {
        for (const char* field : {"Amount", "Level", "Time", "BuildComplete", "WorkersBuild", "WorkersMining",
                                  "WorkersTransportation", "LastMiningTime", "LastTransportationTime", "ADS"})
            SafeStore::DeleteKey(building.name + field);
    }
    for (const Research& research : researches) {
        for (const char* field : {"Level", "Time", "State", "Workers"})
            SafeStore::DeleteKey(research.name + field);
    }
    for (const People& hero : heroes) {
        SafeStore::DeleteKey(kPerson + hero.name + ": Parts");
        SafeStore::DeleteKey(kPerson + hero.name + ": Level");
        Prefs().DeleteKey(kPerson + hero.name + ": PlaceId");
    }
    if (!transaction.Commit()) Log::Error("The saved progress could not be deleted.");
}

}  // namespace Global
