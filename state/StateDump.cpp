/*
 * Builds one JSON object from the game's global variables. DumpState walks them, and overload
 * resolution on Value picks the conversion: enumerations and records have their own overloads, and
 * other types fall through to the template and json's built-in conversion. List applies Value to
 * each element of a vector. An overload must be declared above the code that calls it, or an
 * enumeration would slip into the template and come out as a number.
 */
#include "state/StateDump.h"

#include "state/Global.h"

namespace Global {

namespace {

using nlohmann::json;

template <class T>
json Value(const T& value) {
    return value;
}

// The enumerator's number indexes the table, so the names must keep the enumeration's order. 1
// gives "Rus"; 6 is past the end and is written as the number 6, so an unexpected value stays
// visible. A negative value becomes a huge index and takes the same path.
json Value(Languages language) {
    static const char* const names[] = {"Eng", "Rus", "Ita", "Ger", "Fre", "Spa"};
    auto index = static_cast<size_t>(language);
    return index < std::size(names) ? json(names[index]) : json(static_cast<int>(language));
}

json Value(PreyType prayer) {
    static const char* const names[] = {"none", "buildSpeed", "researchSpeed"};
    auto index = static_cast<size_t>(prayer);
    return index < std::size(names) ? json(names[index]) : json(static_cast<int>(prayer));
}

json Value(NotificationsType type) {
    static const char* const names[] = {"none",     "quest",  "resource", "building",
                                        "research", "people", "boosts"};
    auto index = static_cast<size_t>(type);
    return index < std::size(names) ? json(names[index]) : json(static_cast<int>(type));
}

// A missing asset becomes JSON null, so the key is still present in the record.
json Name(const ContentAsset* asset) {
    return asset ? json(asset->name) : json(nullptr);
}
json Path(const Sprite* sprite) {
    return sprite ? json(sprite->path) : json(nullptr);
}

// Elements of vector<bool> are proxies, so the loop copies each into a real bool first.
json Value(const std::vector<bool>& flags) {
    json list = json::array();
    for (bool flag : flags) list.push_back(flag);
    return list;
}

json Value(const Buildings& r) {
    // Each inner pair starts with a string, which is what makes json build an object here instead
    // of an array.
    return {{"name", r.name},
            {"amount", r.amount},
            {"level", r.level},
            {"time", r.time},
            {"item", Name(r.item)},
            {"buildComplete", r.buildComplete},
            {"workersBuild", r.workersBuild},
            {"workersMining", r.workersMining},
            {"workersTransportation", r.workersTransportation},
            {"resources", r.resources},
            {"lastTimeResourceMining", r.lastTimeResourceMining},
            {"lastTimeResourceTransportation", r.lastTimeResourceTransportation},
            {"mineTool", r.mineTool},
            {"transportationTool", r.transportationTool},
            {"craft", Value(r.craft)},
            {"lastTimeCraft", r.lastTimeCraft},
            {"adsAmount", r.adsAmount},
            {"showRedPrompt", r.showRedPrompt}};
}

json Value(const Resource& r) {
    return {{"name", r.name}, {"amount", r.amount}, {"item", Name(r.item)}};
}
json Value(const Instrument& r) {
    return {{"name", r.name}, {"amount", r.amount}, {"item", Name(r.item)}};
}

json Value(const Research& r) {
    return {{"name", r.name},       {"level", r.level},    {"time", r.time}, {"researching", r.researching},
            {"workers", r.workers}, {"item", Name(r.item)}};
}

json Value(const Quest& r) {
    return {{"name", r.name},
            {"accepted", r.accepted},
            {"fullfilled", r.fullfilled},
            {"completed", r.completed},
            {"item", Name(r.item)}};
}

json Value(const People& r) {
    return {{"name", r.name},
            {"parts", r.parts},
            {"level", r.level},
            {"placeId", r.placeId},
            {"item", Name(r.item)}};
}

// The text is composed at dump time. The type goes through Value to get its name; passed directly,
// it would be a number.
json Value(const Notifications& n) {
    return {{"image", Path(n.image)}, {"name", n.text.Compose()}, {"type", Value(n.type)}};
}

json Value(const ScriptableItemAndAmount& entry) {
    return {{"item", Name(entry.item)}, {"amount", entry.amount}};
}

template <class Record>
json List(const std::vector<Record>& records) {
    // Starting from an explicit array makes an empty vector print as [] and not null.
    json list = json::array();
    for (const Record& record : records) list.push_back(Value(record));
    return list;
}

}  // namespace

json DumpState() {
    json state;
// The macro list supplies the scalars, and #field turns each variable's name into its key, so a
// scalar added to that list is dumped too. The vectors below are written by hand and need their
// own line.
#define DUSTMERE_DUMP_SCALAR(type, field, initial) state[#field] = Value(field);
    DUSTMERE_GLOBAL_SCALARS(DUSTMERE_DUMP_SCALAR)
#undef DUSTMERE_DUMP_SCALAR
    state["quests"] = List(quests);
    state["resources"] = List(resources);
    state["resourcesShop"] = List(resourcesShop);
    state["instruments"] = List(instruments);
    state["buildings"] = List(buildings);
    state["researches"] = List(researches);
    state["heroes"] = List(heroes);
    state["boosts"] = boosts;
    state["boostsActive"] = boostsActive;
    state["resourcesIdleTime"] = List(resourcesIdleTime);
    state["notifications"] = List(notifications);
    state["resourceTracked"] = List(resourceTracked);
    return state;
}

}  // namespace Global
