#pragma once
// Progress records: plain values held inside the lists of Global. To change one, copy it out,
// change the copy and store the whole copy back at the same index.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "state/ContentDefinitions.h"
#include "state/TextMessage.h"

// Progress of one building type.
struct Buildings {
    std::string name;
    int32_t amount = 0;
    int32_t level = 0;  // 0: not built
    float time = 0;     // seconds left of the construction under way
    const ScriptableBuilding* item = nullptr;
    bool buildComplete = false;  // true while a construction or upgrade is under way
    int32_t workersBuild = 0;
    int32_t workersMining = 0;
    int32_t workersTransportation = 0;
    std::vector<int64_t> resources;  // internal stock, one per entry of item->minedResources
    float lastTimeResourceMining = 0;
    float lastTimeResourceTransportation = 0;
    int32_t mineTool = 0;            // 0 none, n: item->miningTools[n - 1]
    int32_t transportationTool = 0;  // 0 none, n: item->transportationTools[n - 1]
    std::vector<bool> craft;         // a run of item->craft[i] is under way
    std::vector<float> lastTimeCraft;
    int32_t adsAmount = 0;
    bool showRedPrompt = false;
};

struct Resource {
    std::string name;
    int64_t amount = 0;
    const ScriptableResource* item = nullptr;
};

struct Instrument {
    std::string name;
    int64_t amount = 0;
    const ScriptableInstrument* item = nullptr;
};

struct Research {
    std::string name;
    int32_t level = 0;
    float time = 0;  // seconds left of the level being researched
    bool researching = false;
    int32_t workers = 0;
    const ScriptableResearch* item = nullptr;
};

struct Quest {
    std::string name;
    bool accepted = false;
    float fullfilled = 0;
    bool completed = false;
    const ScriptableQuest* item = nullptr;
};

// The place of a hero who manages no building, as the hero screen offers it.
inline const std::string kNoPlace = "None";

// Progress of one hero.
struct People {
    std::string name;
    int32_t parts = 0;
    int32_t level = 0;
    std::string placeId;  // name of the building the hero manages; "" or kNoPlace when none
    const ScriptablePeople* item = nullptr;
};

// One in-game notification. The image compares by identity: a picture is one Sprite object.
// Its text is kept as a message, so the list reads in the language the player picks later.
struct Notifications {
    const Sprite* image = nullptr;
    TextMessage text;
    NotificationsType type = NotificationsType::none;

    bool operator==(const Notifications&) const = default;
};

// One displayed line of a quest's goals or rewards, built on demand.
struct QuestTask {
    const Sprite* sprite = nullptr;
    std::string name;
    bool completed = false;
    QuestTaskType type = QuestTaskType::none;
    const ContentAsset* scObject = nullptr;  // the item, building, research or quest the line is about
};
