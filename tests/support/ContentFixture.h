#pragma once
// Small content for tests, built in code and installed as the app's content.
//
//   ContentFixture content;
//   auto& wood = content.Resource("Wood", StorageType::warehouse);
//   auto& mill = content.Building("Sawmill");
//   mill.minedResources.push_back({&wood, 100, 2});
//   content.Install();              // InstallContent + Global::Reset + Global::CreateNullLists
//   Global::resources[...]          // one fresh record per asset, in the order they were added
//
// The adders return the asset itself, so a test can set any field before Install(). Assets keep
// their addresses after Install(), so the references stay valid for the test.
// StateTest is a gtest fixture that resets the state and the content before and after each test.
#include <gtest/gtest.h>

#include <string>

#include "state/ContentCatalogue.h"

class ContentFixture {
public:
    ScriptableResource& Resource(const std::string& name, StorageType storage = StorageType::warehouse);
    // "Coins" (storage none) and "Dollars" (storage bank), as the ledger expects them.
    ScriptableResource& Coins();
    ScriptableResource& Dollars();
    ScriptableInstrument& Tool(const std::string& name);
    ScriptableBoost& Boost(const std::string& name);
    ScriptablePeople& Hero(const std::string& name);
    ScriptableBuilding& Building(const std::string& name);
    ScriptableRecipe& Recipe(const std::string& name);
    ScriptableResearch& Research(const std::string& name);
    ScriptableQuest& Quest(const std::string& name, QuestType type = QuestType::story);
    // A picture owned by the content; each call makes a distinct picture.
    const Sprite* Picture(const std::string& path);

    // Installs the content, resets the game state and builds the fresh lists from it.
    void Install();

private:
    template <class T>
    T& AddItem(const std::string& name);
    ContentSet content;
};

class StateTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};
