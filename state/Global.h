#pragma once
// The game state: every scalar, list and map of the player's progress, all static and used on
// the main thread only. The operations of each subsystem on this state are declared in that
// subsystem's own header, inside namespace Global as well.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "state/ContentDefinitions.h"
#include "state/Records.h"

// Every scalar with its process-start value. Declaring, resetting and dumping all walk this one
// list, so a new field cannot be forgotten by any of them.
#define DUSTMERE_GLOBAL_SCALARS(X)                    \
    X(bool, adsDisabled, false)                       \
    X(float, decreaseBuildingTimeByAdsShow, 15.0f)    \
    X(float, decreaseResearchingTimeByAdsShow, 15.0f) \
    X(std::string, timeLastShowAdsForFortune, "")     \
    X(std::string, townName, "Zuvu Zuvedo")           \
    X(int32_t, dollarsMaxDefault, 20000)              \
    X(int32_t, inhabitantsCurrent, 20)                \
    X(int32_t, inhabitantsDefault, 20)                \
    X(int32_t, inhabitantsMax, 50)                    \
    X(int32_t, inhabitantsStock, 0)                   \
    X(int32_t, horses, 6)                             \
    X(int32_t, horsesDefault, 6)                      \
    X(int32_t, horsesMax, 10)                         \
    X(int32_t, carts, 3)                              \
    X(int32_t, cartsDefault, 3)                       \
    X(int32_t, cartsMax, 4)                           \
    X(int32_t, itemsAmountMax, 10000)                 \
    X(int32_t, waterAmountMax, 5000)                  \
    X(int32_t, workersHunters, 0)                     \
    X(int32_t, workersWater, 0)                       \
    X(int32_t, workersDefaultWeight, 15)              \
    X(bool, firstLogin, false)                        \
    X(float, soundsVolume, 0.5f)                      \
    X(float, musicVolume, 0.5f)                       \
    X(bool, volumeState, true)                        \
    X(Languages, language, Languages::Eng)            \
    X(bool, disableBetaPanel, false)                  \
    X(bool, showIdleAway, true)                       \
    X(bool, showInfoPanel, true)                      \
    X(bool, showPushMessage, true)                    \
    X(bool, showQuestOnStart, true)                   \
    X(float, availableIdleAwaySeconds, 0.0f)          \
    X(int32_t, idleAwaySecondsMin, 7200)              \
    X(int32_t, idleAwaySecondsMax, 86400)             \
    X(float, idleSecondsPending, 0.0f)                \
    X(float, amountBoost, 1.0f)                       \
    X(float, speedBoost, 1.0f)                        \
    X(float, multiplier, 1.0f)                        \
    X(PreyType, prayType, PreyType::none)

namespace Global {

#define DUSTMERE_DECLARE_SCALAR(type, field, initial) inline type field = initial;
DUSTMERE_GLOBAL_SCALARS(DUSTMERE_DECLARE_SCALAR)
#undef DUSTMERE_DECLARE_SCALAR

inline std::vector<Quest> quests;
inline std::vector<Resource> resources;
inline std::vector<Resource> resourcesShop;  // same entries and order as resources
inline std::vector<Instrument> instruments;
inline std::vector<Buildings> buildings;
inline std::vector<Research> researches;
inline std::vector<People> heroes;
inline std::map<std::string, int32_t> boosts;      // boost name -> held
inline std::map<std::string, float> boostsActive;  // boost name -> seconds left while running
inline std::vector<ScriptableItemAndAmount> resourcesIdleTime;
inline std::vector<Notifications> notifications;
inline std::vector<Resource> resourceTracked;

// Every field back to its process-start value, every collection empty.
void Reset();

// Fresh lists from the installed content, in this order. Scalars, boostsActive,
// resourcesIdleTime, notifications and resourceTracked are left as they are.
void CreateNullLists();
void CreateNullListAllQuests();
void CreateNullListAllResources();
void CreateNullListForInstruments();
void CreateNullListForBuildings();
void CreateNullListForResearches();
void CreateNullListForHeroes();
void CreateNullDictionaryAllBoosts();

// Name lookups: the first index whose name equals the argument exactly, or -1.
int FindResourceIndexInGlobalList(const std::string& name);
int FindResourceIndexInGlobalListShop(const std::string& name);
int FindInstrumentIndexInGlobalList(const std::string& name);
int FindBuildingIndexInGlobalList(const std::string& name);
int FindResearchIndexInGlobalList(const std::string& name);
int FindQuestIndexInGlobalList(const std::string& name);  // compares the quest asset's name
int FindHeroIndexInGlobalList(const std::string& hero);
int FindHeroIndexInGlobalListByPlace(const std::string& buildingName);

// Quest events and full storages: appended only when no equal entry is listed yet.
// Returns whether the entry was appended.
bool AddNotificationUnlessListed(const Notifications& notification);
// Completed constructions and researches and wheel prizes: always appended.
void AddNotification(const Notifications& notification);

}  // namespace Global
