/*
 * Builds benchmark content, either good by good into a caller's ContentSet or loaded whole from
 * the source tree's assets folder and installed.
 */
#include "bench/support/BenchContent.h"

#include "state/ContentCatalogue.h"
#include "state/Global.h"

ScriptableResource& AddResource(ContentSet& content, const std::string& name, StorageType storage) {
    auto resource = std::make_unique<ScriptableResource>();
    resource->name = name;
    resource->storageType = storage;
    // Taken before the move empties the pointer; the object itself stays put when the vector
    // grows.
    ScriptableResource& added = *resource;
    content.items.push_back(std::move(resource));
    return added;
}

StarterGoods AddStarterGoods(ContentSet& content) {
    AddResource(content, "Coins", StorageType::none);
    AddResource(content, "Dollars", StorageType::bank);
    return {AddResource(content, "Wood", StorageType::warehouse),
            AddResource(content, "Stone", StorageType::warehouse)};
}

bool InstallShippedContent() {
    LoadedContent loaded = LoadContent(std::string(DUSTMERE_SOURCE_DIR) + "/assets");
    // Returns before installing, so earlier content and state stay in place.
    if (!loaded.problems.empty()) return false;
    InstallContent(std::move(loaded.content));
    Global::Reset();
    Global::CreateNullLists();
    return true;
}
