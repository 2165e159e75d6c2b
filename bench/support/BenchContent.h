#pragma once
// Content for the benchmarks: the pieces of a synthetic town, and the shipped content.
#include <memory>
#include <string>
#include <vector>

#include "state/content/ContentLoader.h"

template <class T>
T& Add(std::vector<std::unique_ptr<T>>& list, const std::string& name) {
    list.push_back(std::make_unique<T>());
    list.back()->name = name;
    return *list.back();
}

ScriptableResource& AddResource(ContentSet& content, const std::string& name, StorageType storage);

// Coins, Dollars, Wood and Stone: the goods every synthetic town starts from.
struct StarterGoods {
    ScriptableResource& wood;
    ScriptableResource& stone;
};
StarterGoods AddStarterGoods(ContentSet& content);

// Loads assets/, installs it and builds a fresh state from it; false when the content has problems.
bool InstallShippedContent();
