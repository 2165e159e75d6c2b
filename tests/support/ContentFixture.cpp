/*
 * Builds small game content in memory and installs it for a test. The adders append assets to a
 * ContentSet held by the fixture and return references for further setup; Install() hands the
 * whole set over and rebuilds the game state from it. StateTest brackets each test with empty
 * content and a reset state.
 */
#include "tests/support/ContentFixture.h"

#include "session/GameSceneData.h"
#include "state/Global.h"

namespace {

// The list holds pointers, so later additions may move the pointers but not the assets, and
// references already returned stay valid.
template <class T>
T& Append(std::vector<std::unique_ptr<T>>& list, const std::string& name) {
    list.push_back(std::make_unique<T>());
    list.back()->name = name;
    return *list.back();
}

}  // namespace

template <class T>
T& ContentFixture::AddItem(const std::string& name) {
    auto item = std::make_unique<T>();
    item->name = name;
    item->nameEng = name;
    item->nameRus = name + " (ru)";
    // The reference is taken before the move, which leaves the local pointer null; the asset
    // itself stays where it is on the heap.
    T& added = *item;
    content.items.push_back(std::move(item));
    return added;
}

ScriptableResource& ContentFixture::Resource(const std::string& name, StorageType storage) {
    auto& resource = AddItem<ScriptableResource>(name);
    resource.storageType = storage;
    return resource;
}

ScriptableResource& ContentFixture::Coins() {
    return Resource("Coins", StorageType::none);
}
ScriptableResource& ContentFixture::Dollars() {
    return Resource("Dollars", StorageType::bank);
}
ScriptableInstrument& ContentFixture::Tool(const std::string& name) {
    return AddItem<ScriptableInstrument>(name);
}
ScriptableBoost& ContentFixture::Boost(const std::string& name) {
    return AddItem<ScriptableBoost>(name);
}
ScriptablePeople& ContentFixture::Hero(const std::string& name) {
    return AddItem<ScriptablePeople>(name);
}

ScriptableBuilding& ContentFixture::Building(const std::string& name) {
    auto& building = Append(content.buildings, name);
    building.nameEng = name;
    building.nameRus = name + " (ru)";
    return building;
}

ScriptableRecipe& ContentFixture::Recipe(const std::string& name) {
    return Append(content.recipes, name);
}

ScriptableResearch& ContentFixture::Research(const std::string& name) {
    auto& research = Append(content.researches, name);
    research.nameEng = name;
    research.nameRus = name + " (ru)";
    return research;
}

ScriptableQuest& ContentFixture::Quest(const std::string& name, QuestType type) {
    auto& quest = Append(content.quests, name);
    quest.questType = type;
    return quest;
}

const Sprite* ContentFixture::Picture(const std::string& path) {
    content.sprites.push_back(std::make_unique<Sprite>(Sprite{path}));
    return content.sprites.back().get();
}

void ContentFixture::Install() {
    // The set is moved out, then assigned afresh so that the fixture is empty and can be filled
    // again. The state is reset before CreateNullLists, which needs the new content already
    // installed to make its records.
    InstallContent(std::move(content));
    content = {};
    GameSceneData::Reset();
    Global::Reset();
    Global::CreateNullLists();
}

// A derived fixture that overrides this calls it before installing its own content, which would
// otherwise be replaced by the empty set.
void StateTest::SetUp() {
    InstallContent({});
    GameSceneData::Reset();
    Global::Reset();
}

void StateTest::TearDown() {
    Global::Reset();
    InstallContent({});
    GameSceneData::Reset();
}
