/*
 * Describes the game's content as plain data: items, recipes, buildings, researches and quests,
 * plus the small value types they embed. The definitions refer to one another through raw pointers
 * that own nothing; ContentSet holds the assets in unique_ptrs, so such a pointer is good only
 * while that set stays installed. Code reaches the assets through the static catalogue accessors,
 * and Global turns those maps into the player's records, keeping load order and a pointer back to
 * the definition. Texts come as one field per language, and ContentTexts picks among them.
 */
#pragma once
// Designer-authored content: the definition classes, the value types they embed and the
// enumerations shared by the whole game. Definitions are read-only while the game runs.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/Sprite.h"
#include "state/LevelFormulas.h"

// Enumerations keep their integer values: they are part of the save format.
enum class StorageType : int32_t { none = 0, bank = 1, warehouse = 2, waterTower = 3 };
enum class MiningMethod : int32_t { none = 0, hunters = 1, woodAndRock = 2, water = 3 };
enum class BuildingsType : int32_t { social = 0, mining = 1, storages = 2, factorys = 3 };
enum class RecipeType : int32_t { processing = 0, instruments = 1, weapons = 2 };
enum class RarityType : int32_t { normal = 0, rare = 1, legendary = 2 };
// There is no "none" here: 0 is a real bonus, so a zeroed value reads as dollarsIncrease.
enum class HeroBonusType : int32_t {
    dollarsIncrease = 0,
    buildingSpeed = 1,
    researchSpeed = 2,
    miningSpeed = 3,
    miningAmount = 4,
    transportationSpeed = 5,
    transportationWeight = 6,
    processingSpeed = 7,
    craftingSpeed = 8
};
enum class QuestType : int32_t { story = 0, achievement = 1 };
enum class QuestTaskType : int32_t {
    none = 0,
    predecessor = 1,
    resources = 2,
    buildings = 3,
    reserches = 4,
    inhabitans = 5
};
enum class PromptType : int32_t {
    none = 0,
    workers = 1,
    quest = 2,
    building = 3,
    research = 4,
    heroes = 5,
    boosts = 6,
    shop = 7
};
enum class NotificationsType : int32_t {
    none = 0,
    quest = 1,
    resource = 2,
    building = 3,
    research = 4,
    people = 5,
    boosts = 6  // one more of a boost, from the boosts screen
};
enum class PreyType : int32_t { none = 0, buildSpeed = 1, researchSpeed = 2 };
enum class FortuneType : int32_t { normal = 0, rare = 1, legendary = 2 };
enum class AdsType : int32_t {
    none = 0,
    fortune = 1,
    building = 2,
    research = 3,
    idleTime = 4,
    mainWindows = 5,
    boosts = 6  // one more of a boost, from the boosts screen
};
enum class ShopBuyType : int32_t { none = 0, resource = 1, inhabitants = 2, heroes = 3 };
// ContentTexts::Choose uses the value as an index into its six text versions, so the order here
// must match the order of those arrays: Ger = 3 picks the fourth entry. A value outside the array
// reads as English.
enum class Languages : int32_t { Eng = 0, Rus = 1, Ita = 2, Ger = 3, Fre = 4, Spa = 5 };

class ScriptableItem;
class ScriptableBuilding;
class ScriptableResearch;
class ScriptableRecipe;
class ScriptableQuest;

// The catalogue's map of a kind: stable hash of the name -> asset, in load order.
template <class T>
using CatalogueMap = std::vector<std::pair<int32_t, const T*>>;

// The pointer does not own the item and is null until set. The amount is 64-bit, unlike the 32-bit
// amounts in the mining and building structs.
struct ScriptableItemAndAmount {
    const ScriptableItem* item = nullptr;
    int64_t amount = 0;
};

// One possible yield of mining: a chance in percent and an amount per mining worker.
struct ScriptableItemForResources {
    const ScriptableItem* item = nullptr;
    int32_t yield = 0;
    int32_t amount = 0;
};

// Carries two levels, forLevel and researachLevel. With positional initialisation the order is
// level, pointer, level, and swapping the two integers still compiles.
struct ScriptableResearchAndLevel {
    int32_t forLevel = 0;
    const ScriptableResearch* item = nullptr;
    int32_t researachLevel = 0;
};

// Amount and level are separate fields in spite of the name, so an entry can hold both. The three
// integers share a type, which hides a mix-up in positional initialisation from the compiler.
struct ScriptableBuildingAndAmountOrLevel {
    int32_t forLevel = 0;
    const ScriptableBuilding* item = nullptr;
    int32_t amount = 0;
    int32_t requiredBuildingLevel = 0;
};

struct HeroBonus {
    HeroBonusType bonusType = HeroBonusType::dollarsIncrease;
    float value = 0;
};

// Base of everything the content defines: the asset name is its identity.
class ContentAsset {
public:
    // Virtual because ContentSet holds resources, tools, boosts and heroes as
    // unique_ptr<ScriptableItem> and deletes them through that base. It also makes the classes
    // polymorphic, which the dynamic_cast in Global::ForEachItemOfKind needs.
    virtual ~ContentAsset() = default;
    // Lookups in Global compare this text exactly, case included, the catalogue hashes it, and
    // ContentTexts::Name shows it when no display name is given. Renaming an asset makes lookups
    // by the old name miss.
    std::string name;
};

// Shared base of the item kinds, which sit together in one catalogue map. Code that wants a single
// kind filters that map by dynamic type, so an item's class, not a field, decides which Global
// list it lands in.
class ScriptableItem : public ContentAsset {
public:
    const Sprite* image = nullptr;
    // The English text has no Eng suffix, unlike nameEng; ContentTexts::Informations puts it in
    // the first slot.
    std::string information;  // in English; the other languages below
    std::string informationRus;
    std::string informationIta;
    std::string informationGer;
    std::string informationFre;
    std::string informationSpa;
    int32_t buyPrice = 0;
    int32_t sellPrice = 0;
    int32_t shopPrice = 0;
    bool sellable = false;
    bool tradable = false;
    std::string nameEng;
    std::string nameRus;
    std::string nameIta;
    std::string nameGer;
    std::string nameFre;
    std::string nameSpa;

    // Every item asset of every item kind; nullptr while the map cannot be built.
    static const CatalogueMap<ScriptableItem>* All();
};

class ScriptableResource : public ScriptableItem {
public:
    StorageType storageType = StorageType::none;
    MiningMethod miningMethod = MiningMethod::none;
    int32_t increaseAmount = 0;
};

// Has its own storageType but does not derive from ScriptableResource, so the filter for resources
// passes it over.
class ScriptableInstrument : public ScriptableItem {
public:
    StorageType storageType = StorageType::none;
    float mineSpeedBonus = 0;
    float transportationSpeedBonus = 0;
    float transportationWeightBonus = 0;
};

class ScriptableBoost : public ScriptableItem {
public:
    bool increaseIdleAwayTime = false;
    float speed = 0;
    float amount = 0;
    int32_t addSeconds = 0;
    bool buy = true;
    bool watchAd = false;
};

class ScriptablePeople : public ScriptableItem {
public:
    const Sprite* imagePart = nullptr;
    std::vector<int32_t> needParts;
    RarityType rarity = RarityType::normal;
    std::vector<HeroBonus> bonuses;
};

// Derives from ContentAsset directly, so a recipe never appears in ScriptableItem::All; what it
// makes, resultItem, is an item.
class ScriptableRecipe : public ContentAsset {
public:
    const Sprite* image = nullptr;
    RecipeType recipeType = RecipeType::processing;
    std::string nameEng;
    std::string nameRus;
    std::string nameIta;
    std::string nameGer;
    std::string nameFre;
    std::string nameSpa;
    std::string descriptionEng;
    std::string descriptionRus;
    std::string descriptionIta;
    std::string descriptionGer;
    std::string descriptionFre;
    std::string descriptionSpa;
    std::vector<ScriptableItemAndAmount> ingredients;
    float time = 1;
    const ScriptableItem* resultItem = nullptr;
    int32_t resultAmountMin = 1;
    int32_t resultAmountMax = 1;
    bool amountRandom = false;
    float probabilitySuccess = 1;
    bool disassembleToResources = false;
    int32_t workers = 0;
    bool removeAllIngredientsIfFailed = false;
    bool randomRemoveIngredientsIfFailed = false;
    float chanceDestructionIngredients = 0;
    // Buildings list recipes in craft and recipes can point back at buildings here, so the
    // pointers can form a cycle; following them recursively needs a stop condition.
    std::vector<ScriptableBuildingAndAmountOrLevel> buildings;
    std::vector<ScriptableResearchAndLevel> researches;
};

class ScriptableBuilding : public ContentAsset {
public:
    const Sprite* sprite = nullptr;
    const Sprite* spriteBurn = nullptr;
    const Sprite* startOfConstruction = nullptr;
    const Sprite* middleOfConstruction = nullptr;
    const Sprite* endOfConstruction = nullptr;
    BuildingsType buildingType = BuildingsType::social;
    int32_t maxLevel = 0;
    std::string nameEng;
    std::string nameRus;
    std::string nameIta;
    std::string nameGer;
    std::string nameFre;
    std::string nameSpa;
    std::string descriptionEng;
    std::string descriptionRus;
    std::string descriptionIta;
    std::string descriptionGer;
    std::string descriptionFre;
    std::string descriptionSpa;
    bool canBuildForCoins = true;
    bool decreaseBuildTimeForAds = true;
    bool dontShowAfterBuild = false;
    bool showDescription = false;
    bool managerAvailable = false;
    bool managedSendWorkers = false;
    bool managedWorkers = false;
    bool managedSellBuyResources = false;
    bool managedPrayer = false;
    LinearInt coins{0, 0};
    LinearInt workersNeed{5, 3};
    LinearInt workersMax{5, 3};
    ExponentialFloat buildTime{30, 1.1f};
    std::vector<ExponentialLongItems> ingredients;
    std::vector<ScriptableResearchAndLevel> requiredResearches;
    std::vector<ScriptableBuildingAndAmountOrLevel> requiredBuildings;
    ExponentialLong dollarsStorage{0, 0};
    ExponentialLong resourceStorage{0, 0};
    ExponentialLong waterStorage{0, 0};
    LinearInt inhabitantsIncrease{0, 0};
    ExponentialFloat salesTax{0, 0};
    ExponentialFloat dollarsBonus{0, 0};
    const ScriptableResource* dollarsItem = nullptr;
    ExponentialLong internalStorage{5000, 1.1f};
    // CreateNullListForBuildings gives a building's record one zero per entry here, so three
    // entries give three slots. Adding or removing entries changes the size of that record.
    std::vector<ScriptableItemForResources> minedResources;
    ExponentialFloat miningRate{60, 0.99f};
    ExponentialFloat deliverySpeed{60, 0.99f};
    std::vector<const ScriptableItem*> miningTools;
    std::vector<const ScriptableItem*> transportationTools;
    // Sets the length of two parallel lists in the building's record, craft and lastTimeCraft.
    std::vector<const ScriptableRecipe*> craft;
    LinearFloat prayBonus{0, 0};
    bool clearTheAreasForBuildings = false;
    const SoundClip* sound = nullptr;

    // Callers in Global check the result for null and leave their list empty then. The map's order
    // becomes the index order of Global::buildings.
    static const CatalogueMap<ScriptableBuilding>* dict();
};

class ScriptableResearch : public ContentAsset {
public:
    const Sprite* sprite = nullptr;
    int32_t maxLevel = 0;
    bool decreaseBuildTimeForAds = true;
    std::string nameEng;
    std::string nameRus;
    std::string nameIta;
    std::string nameGer;
    std::string nameFre;
    std::string nameSpa;
    std::string descriptionEng;
    std::string descriptionRus;
    std::string descriptionIta;
    std::string descriptionGer;
    std::string descriptionFre;
    std::string descriptionSpa;
    LinearInt coins{0, 0};
    ExponentialLong dollars{100, 1.1f};
    LinearInt workersNeed{5, 3};
    ExponentialFloat researchTime{30, 1.1f};
    std::vector<ExponentialLongItems> ingredients;
    std::vector<ScriptableResearchAndLevel> requiredResearches;
    std::vector<ScriptableBuildingAndAmountOrLevel> requiredBuildings;
    float increaseMaxWeight = 0;

    static const CatalogueMap<ScriptableResearch>* dict();
};

class ScriptableQuest : public ContentAsset {
public:
    const Sprite* image = nullptr;
    QuestType questType = QuestType::story;
    bool autoCompleted = false;
    std::string nameEng;
    std::string nameRus;
    std::string nameIta;
    std::string nameGer;
    std::string nameFre;
    std::string nameSpa;
    std::string descriptionEng;
    std::string descriptionRus;
    std::string descriptionIta;
    std::string descriptionGer;
    std::string descriptionFre;
    std::string descriptionSpa;
    const ScriptableQuest* predecessor = nullptr;
    std::vector<ScriptableItemAndAmount> items;
    std::vector<ScriptableItemAndAmount> spendItems;
    std::vector<ScriptableItemAndAmount> sellItems;
    std::vector<ScriptableItemAndAmount> buyItems;
    // Bare pointers, with no amount or level per entry, unlike the requirement lists of buildings
    // and researches.
    std::vector<const ScriptableBuilding*> buildings;
    std::vector<const ScriptableResearch*> researches;
    int32_t rewardCoins = 0;
    int32_t rewardInhabitants = 0;
    std::vector<ScriptableItemAndAmount> rewardItems;
    PromptType promptType = PromptType::none;
    // The last story quest of a chapter: the panel shown once its reward is claimed. A quest
    // without chapterEndTitleEng ends no chapter.
    std::string chapterEndTitleEng;
    std::string chapterEndTitleRus;
    std::string chapterEndTitleIta;
    std::string chapterEndTitleGer;
    std::string chapterEndTitleFre;
    std::string chapterEndTitleSpa;
    std::string chapterEndTextEng;
    std::string chapterEndTextRus;
    std::string chapterEndTextIta;
    std::string chapterEndTextGer;
    std::string chapterEndTextFre;
    std::string chapterEndTextSpa;

    bool EndsChapter() const { return !chapterEndTitleEng.empty(); }

    static const CatalogueMap<ScriptableQuest>* dict();
};
