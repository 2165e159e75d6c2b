/*
 * Turns the JSON files below content/ into typed assets inside one LoadedContent. LoadContent
 * walks the kind folders, ReadFile parses a file and names each array element, and ReadAsset picks
 * the class and the field table from which ReadObject fills it. A table ties JSON keys to members,
 * so a new member is read only once it is in its table. The reader passed through all steps
 * carries the current file, asset and field path, collects problems and queues references by name,
 * which are bound after the last file. A bad file or asset is noted and reading goes on with the
 * next.
 */
#include "state/content/ContentLoader.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "state/content/ContentReader.h"
#include "state/content/JsonParseError.h"
#include "state/content/NearestName.h"

namespace fs = std::filesystem;

// Value types: objects written with their field names.

void Read(ContentReader& reader, const Json& json, LinearInt& value) {
    // The table is a function-local static: it is built on the first call and shared by all later
    // ones, as in the other overloads below. Its strings are the keys used in the content files,
    // so changing one means changing the files too.
    static const FieldTable<LinearInt> fields{
        MemberField<LinearInt>("baseValue", &LinearInt::baseValue),
        MemberField<LinearInt>("bonusPerLevel", &LinearInt::bonusPerLevel)};
    ReadObject(reader, json, value, fields);
}

void Read(ContentReader& reader, const Json& json, LinearFloat& value) {
    static const FieldTable<LinearFloat> fields{
        MemberField<LinearFloat>("baseValue", &LinearFloat::baseValue),
        MemberField<LinearFloat>("bonusPerLevel", &LinearFloat::bonusPerLevel)};
    ReadObject(reader, json, value, fields);
}

void Read(ContentReader& reader, const Json& json, ExponentialLong& value) {
    static const FieldTable<ExponentialLong> fields{
        MemberField<ExponentialLong>("multiplier", &ExponentialLong::multiplier),
        MemberField<ExponentialLong>("baseValue", &ExponentialLong::baseValue)};
    ReadObject(reader, json, value, fields);
}

void Read(ContentReader& reader, const Json& json, ExponentialFloat& value) {
    static const FieldTable<ExponentialFloat> fields{
        MemberField<ExponentialFloat>("multiplier", &ExponentialFloat::multiplier),
        MemberField<ExponentialFloat>("baseValue", &ExponentialFloat::baseValue)};
    ReadObject(reader, json, value, fields);
}

void Read(ContentReader& reader, const Json& json, ExponentialLongItems& value) {
    using T = ExponentialLongItems;
    // The keys are spelled as the members are: minlevel has a small l, maxLevel a capital one.
    static const FieldTable<T> fields{
        MemberField<T>("item", &T::item, true), MemberField<T>("multiplier", &T::multiplier),
        MemberField<T>("baseValue", &T::baseValue), MemberField<T>("minlevel", &T::minlevel),
        MemberField<T>("maxLevel", &T::maxLevel)};
    ReadObject(reader, json, value, fields);
}

void Read(ContentReader& reader, const Json& json, ScriptableItemAndAmount& value) {
    using T = ScriptableItemAndAmount;
    static const FieldTable<T> fields{MemberField<T>("item", &T::item, true),
                                      MemberField<T>("amount", &T::amount)};
    ReadObject(reader, json, value, fields);
}

void Read(ContentReader& reader, const Json& json, ScriptableItemForResources& value) {
    using T = ScriptableItemForResources;
    static const FieldTable<T> fields{MemberField<T>("item", &T::item, true),
                                      MemberField<T>("yield", &T::yield),
                                      MemberField<T>("amount", &T::amount)};
    ReadObject(reader, json, value, fields);
}

void Read(ContentReader& reader, const Json& json, ScriptableResearchAndLevel& value) {
    using T = ScriptableResearchAndLevel;
    // The key is the member's own spelling, researachLevel; this string and the content files have
    // to change together.
    static const FieldTable<T> fields{MemberField<T>("forLevel", &T::forLevel),
                                      MemberField<T>("item", &T::item, true),
                                      MemberField<T>("researachLevel", &T::researachLevel)};
    ReadObject(reader, json, value, fields);
}

void Read(ContentReader& reader, const Json& json, ScriptableBuildingAndAmountOrLevel& value) {
    using T = ScriptableBuildingAndAmountOrLevel;
    static const FieldTable<T> fields{MemberField<T>("forLevel", &T::forLevel),
                                      MemberField<T>("item", &T::item, true),
                                      MemberField<T>("amount", &T::amount),
                                      MemberField<T>("requiredBuildingLevel", &T::requiredBuildingLevel)};
    ReadObject(reader, json, value, fields);
}

void Read(ContentReader& reader, const Json& json, HeroBonus& value) {
    static const FieldTable<HeroBonus> fields{MemberField<HeroBonus>("bonusType", &HeroBonus::bonusType),
                                              MemberField<HeroBonus>("value", &HeroBonus::value)};
    ReadObject(reader, json, value, fields);
}

namespace {

// A table made of parts, in their order.
template <class T>
FieldTable<T> Joined(std::initializer_list<FieldTable<T>> parts) {
    // Appends the parts without looking for a key that two of them bring, so the parts must have
    // distinct keys. They are copied, because an initializer list gives only const access to its
    // elements.
    FieldTable<T> fields;
    for (const FieldTable<T>& part : parts) fields.insert(fields.end(), part.begin(), part.end());
    return fields;
}

// The name in each of the six languages.
template <class T>
FieldTable<T> Names() {
    // Works for any class with these six members, own or inherited; a class that lacks one does
    // not compile.
    return {MemberField<T>("nameEng", &T::nameEng), MemberField<T>("nameRus", &T::nameRus),
            MemberField<T>("nameIta", &T::nameIta), MemberField<T>("nameGer", &T::nameGer),
            MemberField<T>("nameFre", &T::nameFre), MemberField<T>("nameSpa", &T::nameSpa)};
}

// The names and descriptions of a building, recipe, research or quest.
template <class T>
FieldTable<T> NamesAndDescriptions() {
    return Joined<T>({Names<T>(),
                      {MemberField<T>("descriptionEng", &T::descriptionEng),
                       MemberField<T>("descriptionRus", &T::descriptionRus),
                       MemberField<T>("descriptionIta", &T::descriptionIta),
                       MemberField<T>("descriptionGer", &T::descriptionGer),
                       MemberField<T>("descriptionFre", &T::descriptionFre),
                       MemberField<T>("descriptionSpa", &T::descriptionSpa)}});
}

// The fields every item kind has; "kind" was read already to choose the class.
template <class T>
FieldTable<T> ItemFields() {
    // The members are named through their base classes while the table is typed for T, so one list
    // serves all item classes. The kind entry has an empty reader: the key is known to the table
    // although no member stores it. The name was already set by AddAsset and is read here a second
    // time, to the same value.
    return Joined<T>({{MemberField<T>("name", &ContentAsset::name),
                       {"kind", [](ContentReader&, const Json&, T&) {}},
                       MemberField<T>("image", &ScriptableItem::image),
                       MemberField<T>("information", &ScriptableItem::information),
                       MemberField<T>("informationRus", &ScriptableItem::informationRus),
                       MemberField<T>("informationIta", &ScriptableItem::informationIta),
                       MemberField<T>("informationGer", &ScriptableItem::informationGer),
                       MemberField<T>("informationFre", &ScriptableItem::informationFre),
                       MemberField<T>("informationSpa", &ScriptableItem::informationSpa),
                       MemberField<T>("buyPrice", &ScriptableItem::buyPrice),
                       MemberField<T>("sellPrice", &ScriptableItem::sellPrice),
                       MemberField<T>("shopPrice", &ScriptableItem::shopPrice),
                       MemberField<T>("sellable", &ScriptableItem::sellable),
                       MemberField<T>("tradable", &ScriptableItem::tradable)},
                      Names<T>()});
}

// Returns a reference to a static table, which stays valid for the rest of the run and is built
// only on the first call. The tables of the other kinds below work the same way.
const FieldTable<ScriptableResource>& ResourceFields() {
    using T = ScriptableResource;
    static const FieldTable<T> fields = Joined<T>(
        {ItemFields<T>(),
         {MemberField<T>("storageType", &T::storageType), MemberField<T>("miningMethod", &T::miningMethod),
          MemberField<T>("increaseAmount", &T::increaseAmount)}});
    return fields;
}

// The table for the written kind "tool", whose class is ScriptableInstrument.
const FieldTable<ScriptableInstrument>& ToolFields() {
    using T = ScriptableInstrument;
    static const FieldTable<T> fields =
        Joined<T>({ItemFields<T>(),
                   {MemberField<T>("storageType", &T::storageType),
                    MemberField<T>("mineSpeedBonus", &T::mineSpeedBonus),
                    MemberField<T>("transportationSpeedBonus", &T::transportationSpeedBonus),
                    MemberField<T>("transportationWeightBonus", &T::transportationWeightBonus)}});
    return fields;
}

// Unlike resources and tools, a boost has no storageType, so its table does not hold that key.
const FieldTable<ScriptableBoost>& BoostFields() {
    using T = ScriptableBoost;
    static const FieldTable<T> fields =
        Joined<T>({ItemFields<T>(),
                   {MemberField<T>("increaseIdleAwayTime", &T::increaseIdleAwayTime),
                    MemberField<T>("speed", &T::speed), MemberField<T>("amount", &T::amount),
                    MemberField<T>("addSeconds", &T::addSeconds), MemberField<T>("buy", &T::buy),
                    MemberField<T>("watchAd", &T::watchAd)}});
    return fields;
}

// The table for the written kind "hero", whose class is ScriptablePeople.
const FieldTable<ScriptablePeople>& HeroFields() {
    using T = ScriptablePeople;
    static const FieldTable<T> fields =
        Joined<T>({ItemFields<T>(),
                   {MemberField<T>("imagePart", &T::imagePart), MemberField<T>("needParts", &T::needParts),
                    MemberField<T>("rarity", &T::rarity), MemberField<T>("bonuses", &T::bonuses)}});
    return fields;
}

const FieldTable<ScriptableBuilding>& BuildingFields() {
    using T = ScriptableBuilding;
    // The two tool lists pass AssetKind::tool, so a name in them that belongs to a resource or a
    // boost is reported by ResolveReferences instead of being bound.
    static const FieldTable<T> fields = Joined<T>(
        {{MemberField<T>("name", &T::name), MemberField<T>("sprite", &T::sprite),
          MemberField<T>("spriteBurn", &T::spriteBurn),
          MemberField<T>("startOfConstruction", &T::startOfConstruction),
          MemberField<T>("middleOfConstruction", &T::middleOfConstruction),
          MemberField<T>("endOfConstruction", &T::endOfConstruction),
          MemberField<T>("buildingType", &T::buildingType), MemberField<T>("maxLevel", &T::maxLevel)},
         NamesAndDescriptions<T>(),
         {MemberField<T>("canBuildForCoins", &T::canBuildForCoins),
          MemberField<T>("decreaseBuildTimeForAds", &T::decreaseBuildTimeForAds),
          MemberField<T>("dontShowAfterBuild", &T::dontShowAfterBuild),
          MemberField<T>("showDescription", &T::showDescription),
          MemberField<T>("managerAvailable", &T::managerAvailable),
          MemberField<T>("managedSendWorkers", &T::managedSendWorkers),
          MemberField<T>("managedWorkers", &T::managedWorkers),
          MemberField<T>("managedSellBuyResources", &T::managedSellBuyResources),
          MemberField<T>("managedPrayer", &T::managedPrayer),
          MemberField<T>("coins", &T::coins),
          MemberField<T>("workersNeed", &T::workersNeed),
          MemberField<T>("workersMax", &T::workersMax),
          MemberField<T>("buildTime", &T::buildTime),
          MemberField<T>("ingredients", &T::ingredients),
          MemberField<T>("requiredResearches", &T::requiredResearches),
          MemberField<T>("requiredBuildings", &T::requiredBuildings),
          MemberField<T>("dollarsStorage", &T::dollarsStorage),
          MemberField<T>("resourceStorage", &T::resourceStorage),
          MemberField<T>("waterStorage", &T::waterStorage),
          MemberField<T>("inhabitantsIncrease", &T::inhabitantsIncrease),
          MemberField<T>("salesTax", &T::salesTax),
          MemberField<T>("dollarsBonus", &T::dollarsBonus),
          MemberField<T>("dollarsItem", &T::dollarsItem),
          MemberField<T>("internalStorage", &T::internalStorage),
          MemberField<T>("minedResources", &T::minedResources),
          MemberField<T>("miningRate", &T::miningRate),
          MemberField<T>("deliverySpeed", &T::deliverySpeed),
          ReferenceListField<T>("miningTools", &T::miningTools, AssetKind::tool),
          ReferenceListField<T>("transportationTools", &T::transportationTools, AssetKind::tool),
          MemberField<T>("craft", &T::craft),
          MemberField<T>("prayBonus", &T::prayBonus),
          MemberField<T>("clearTheAreasForBuildings", &T::clearTheAreasForBuildings),
          MemberField<T>("sound", &T::sound)}});
    return fields;
}

const FieldTable<ScriptableRecipe>& RecipeFields() {
    using T = ScriptableRecipe;
    // Each field is read by itself, so relations between fields, such as resultAmountMin against
    // resultAmountMax, are not looked at in this step.
    static const FieldTable<T> fields = Joined<T>(
        {{MemberField<T>("name", &T::name), MemberField<T>("image", &T::image),
          MemberField<T>("recipeType", &T::recipeType)},
         NamesAndDescriptions<T>(),
         {MemberField<T>("ingredients", &T::ingredients), MemberField<T>("time", &T::time),
          MemberField<T>("resultItem", &T::resultItem),
          MemberField<T>("resultAmountMin", &T::resultAmountMin),
          MemberField<T>("resultAmountMax", &T::resultAmountMax),
          MemberField<T>("amountRandom", &T::amountRandom),
          MemberField<T>("probabilitySuccess", &T::probabilitySuccess),
          MemberField<T>("disassembleToResources", &T::disassembleToResources),
          MemberField<T>("workers", &T::workers),
          MemberField<T>("removeAllIngredientsIfFailed", &T::removeAllIngredientsIfFailed),
          MemberField<T>("randomRemoveIngredientsIfFailed", &T::randomRemoveIngredientsIfFailed),
          MemberField<T>("chanceDestructionIngredients", &T::chanceDestructionIngredients),
          MemberField<T>("buildings", &T::buildings), MemberField<T>("researches", &T::researches)}});
    return fields;
}

const FieldTable<ScriptableResearch>& ResearchFields() {
    using T = ScriptableResearch;
    static const FieldTable<T> fields = Joined<T>(
        {{MemberField<T>("name", &T::name), MemberField<T>("sprite", &T::sprite),
          MemberField<T>("maxLevel", &T::maxLevel),
          MemberField<T>("decreaseBuildTimeForAds", &T::decreaseBuildTimeForAds)},
         NamesAndDescriptions<T>(),
         {MemberField<T>("coins", &T::coins), MemberField<T>("dollars", &T::dollars),
          MemberField<T>("workersNeed", &T::workersNeed), MemberField<T>("researchTime", &T::researchTime),
          MemberField<T>("ingredients", &T::ingredients),
          MemberField<T>("requiredResearches", &T::requiredResearches),
          MemberField<T>("requiredBuildings", &T::requiredBuildings),
          MemberField<T>("increaseMaxWeight", &T::increaseMaxWeight)}});
    return fields;
}

const FieldTable<ScriptableQuest>& QuestFields() {
    using T = ScriptableQuest;
    // The chapter titles and texts are listed one by one, since the helpers above cover only the
    // name and description members.
    static const FieldTable<T> fields = Joined<T>(
        {{MemberField<T>("name", &T::name), MemberField<T>("image", &T::image),
          MemberField<T>("questType", &T::questType), MemberField<T>("autoCompleted", &T::autoCompleted)},
         NamesAndDescriptions<T>(),
         {MemberField<T>("predecessor", &T::predecessor),
          MemberField<T>("items", &T::items),
          MemberField<T>("spendItems", &T::spendItems),
          MemberField<T>("sellItems", &T::sellItems),
          MemberField<T>("buyItems", &T::buyItems),
          MemberField<T>("buildings", &T::buildings),
          MemberField<T>("researches", &T::researches),
          MemberField<T>("rewardCoins", &T::rewardCoins),
          MemberField<T>("rewardInhabitants", &T::rewardInhabitants),
          MemberField<T>("rewardItems", &T::rewardItems),
          MemberField<T>("promptType", &T::promptType),
          MemberField<T>("chapterEndTitleEng", &T::chapterEndTitleEng),
          MemberField<T>("chapterEndTitleRus", &T::chapterEndTitleRus),
          MemberField<T>("chapterEndTitleIta", &T::chapterEndTitleIta),
          MemberField<T>("chapterEndTitleGer", &T::chapterEndTitleGer),
          MemberField<T>("chapterEndTitleFre", &T::chapterEndTitleFre),
          MemberField<T>("chapterEndTitleSpa", &T::chapterEndTitleSpa),
          MemberField<T>("chapterEndTextEng", &T::chapterEndTextEng),
          MemberField<T>("chapterEndTextRus", &T::chapterEndTextRus),
          MemberField<T>("chapterEndTextIta", &T::chapterEndTextIta),
          MemberField<T>("chapterEndTextGer", &T::chapterEndTextGer),
          MemberField<T>("chapterEndTextFre", &T::chapterEndTextFre),
          MemberField<T>("chapterEndTextSpa", &T::chapterEndTextSpa)}});
    return fields;
}

// A key written twice in one object: JSON keeps only the last, which would hide a mistake.
struct RepeatedKey {
    size_t asset;       // index in the file's array
    std::string field;  // the asset's own field holding it
    std::string key;    // the repeated key itself
};

// The document together with the repeated keys met while parsing. They cannot be found in json
// afterwards, where one value per key is left.
struct ParsedFile {
    Json json;
    std::vector<RepeatedKey> repeatedKeys;
};

// Parses text and watches the parser's events through a callback to note repeated keys. Returns
// false with error filled when the text is not valid JSON; parsed is then not to be used. Repeated
// keys do not make the parse fail, they are left for the caller to report.
bool Parse(const std::string& text, ParsedFile& parsed, std::string& error) {
    // One object or array that is still open. The keys are those seen so far in that object; for
    // an array the set stays empty.
    struct Frame {
        bool isObject;
        std::set<std::string> keys;
    };
    std::vector<Frame> frames;
    // The position of the current element in the outer array. The flag below tells that a first
    // element was met, so that the first gets index 0 and only later ones count up.
    size_t assetIndex = 0;
    bool inAsset = false;
    // The last key met at the asset's own level; repeats deeper inside are reported under it.
    std::string assetField;
    // The callback only watches: it returns true for every event, which tells the parser to keep
    // the value.
    auto track = [&](int, Json::parse_event_t event, Json& value) {
        switch (event) {
            case Json::parse_event_t::object_start:
                // A single open frame that is an array means that a direct element of the file's
                // list begins. For [{...}, {...}] the first object leaves assetIndex at 0 and sets
                // inAsset, the second raises it to 1. The test has to come before the push, which
                // adds the element's own frame.
                if (frames.size() == 1 && !frames[0].isObject) {
                    if (inAsset) ++assetIndex;
                    inAsset = true;
                }
                frames.push_back({true, {}});
                break;
            case Json::parse_event_t::array_start:
                // An array is no asset, but it takes a position in the list, so it must count for
                // the index to match the loop in ReadFile.
                if (frames.size() == 1 && !frames[0].isObject) {
                    if (inAsset) ++assetIndex;
                    inAsset = true;
                }
                frames.push_back({false, {}});
                break;
            // Closing an object drops its key set, so the same key in two neighbouring objects is
            // no repeat.
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                frames.pop_back();
                break;
            case Json::parse_event_t::key: {
                const std::string& key = value.get_ref<const std::string&>();
                // Two open frames are the outer array and the asset, so this key is one of the
                // asset's own fields. It is stored before the check below, so that a repeated own
                // field is recorded with field and key equal.
                if (frames.size() == 2) assetField = key;
                // The insertion fails when this object already had the key. In an asset with
                // "coins": {"baseValue": 1, "baseValue": 2} the inner frame meets baseValue twice
                // and records field coins with key baseValue. A key written three times is
                // recorded twice. If the outermost value is an object nothing is recorded, as
                // ReadFile refuses such a file as a whole.
                if (!frames.back().keys.insert(key).second && frames.size() >= 2 && !frames[0].isObject)
                    parsed.repeatedKeys.push_back({assetIndex, assetField, key});
                break;
            }
            case Json::parse_event_t::value:
                // Plain values count as well: in [5, {...}] the object has index 1. Values deeper
                // inside do not count, because more than one frame is open then.
                if (frames.size() == 1 && !frames[0].isObject) {
                    if (inAsset) ++assetIndex;
                    inAsset = true;
                }
                break;
        }
        return true;
    };
    try {
        parsed.json = Json::parse(text, track);
        return true;
    } catch (const Json::parse_error& e) {
        error = JsonParseErrorText(text, e);
        return false;
    }
}

// Creates an asset of class T, stores it in the list of its kind and fills it. T may derive from
// Owned, as the item classes do. The asset stays in the set even when some fields have problems,
// so references to it still resolve and one mistake does not lead to others.
template <class T, class Owned>
void AddAsset(ContentReader& reader, LoadedContent& loaded, std::vector<std::unique_ptr<Owned>>& into,
              const std::string& file, const std::string& name, const Json& json,
              const FieldTable<T>& fields) {
    auto asset = std::make_unique<T>();
    // This reference outlives the move below: only ownership passes on, the object keeps its
    // address.
    T& target = *asset;
    target.name = name;
    // Must come before the move, after which asset is null. The key is the object's address, which
    // does not change when the vector grows.
    loaded.fileOf[asset.get()] = file;
    into.push_back(std::move(asset));
    ReadObject(reader, json, target, fields);
}

// Chooses the item class by the kind key. An item whose kind is missing or unknown is not created;
// its name goes to Unreadable, so that references to it do not show up as further problems.
void ReadItem(ContentReader& reader, LoadedContent& loaded, const std::string& file, const std::string& name,
              const Json& json) {
    static const std::vector<std::string> kinds{"resource", "tool", "boost", "hero"};
    auto& items = loaded.content.items;
    const std::string expected = "; expected one of resource, tool, boost, hero";
    auto kind = json.find("kind");
    if (kind == json.end()) {
        // Puts kind into the field path of the problem and takes it out again when the block ends.
        auto scope = reader.Enter("kind");
        reader.Problem("missing" + expected);
        reader.Unreadable(AssetKind::item, name);
        return;
    }
    // A kind that is not a text is taken in its JSON form, so the number 5 becomes "5", matches no
    // class and ends in the unknown value message.
    std::string written = kind->is_string() ? kind->get<std::string>() : kind->dump();
    if (written == "resource")
        AddAsset(reader, loaded, items, file, name, json, ResourceFields());
    else if (written == "tool")
        AddAsset(reader, loaded, items, file, name, json, ToolFields());
    else if (written == "boost")
        AddAsset(reader, loaded, items, file, name, json, BoostFields());
    else if (written == "hero")
        AddAsset(reader, loaded, items, file, name, json, HeroFields());
    else {
        auto scope = reader.Enter("kind");
        reader.Problem("unknown value \"" + written + "\"" + DidYouMean(written, kinds) + expected);
        reader.Unreadable(AssetKind::item, name);
    }
}

// Sends a named asset to the list and table of its kind. Quests take the last branch without a
// test, so a kind added to kContentKinds needs a branch here and in FolderKind, or it would be
// read as a quest.
void ReadAsset(ContentReader& reader, LoadedContent& loaded, const std::string& kind, const std::string& file,
               const std::string& name, const Json& json) {
    ContentSet& content = loaded.content;
    if (kind == "items")
        ReadItem(reader, loaded, file, name, json);
    else if (kind == "buildings")
        AddAsset(reader, loaded, content.buildings, file, name, json, BuildingFields());
    else if (kind == "recipes")
        AddAsset(reader, loaded, content.recipes, file, name, json, RecipeFields());
    else if (kind == "researches")
        AddAsset(reader, loaded, content.researches, file, name, json, ResearchFields());
    else
        AddAsset(reader, loaded, content.quests, file, name, json, QuestFields());
}

// The kind under which something unreadable in this folder is noted. The items folder gives the
// general item kind, since the folder does not tell a resource from a tool.
AssetKind FolderKind(const std::string& kind) {
    if (kind == "items") return AssetKind::item;
    if (kind == "buildings") return AssetKind::building;
    if (kind == "recipes") return AssetKind::recipe;
    if (kind == "researches") return AssetKind::research;
    return AssetKind::quest;
}

// Adds the assets of one file to the set. A file that cannot be opened or parsed, or is not a
// list, gives one problem for the whole file; in a list, a bad element is reported and the others
// are still read. The path opens the file, while the last parameter is the name shown in problem
// lines.
void ReadFile(ContentReader& reader, LoadedContent& loaded, const std::string& kind, const fs::path& path,
              const std::string& file) {
    // Unreadable gets no asset name here, which covers the whole kind: any asset could have been
    // in this file, so a name of that kind that is not found goes to the quiet list.
    auto fileProblem = [&](std::string message) {
        loaded.problems.push_back({file, "", "", std::move(message)});
        reader.Unreadable(FolderKind(kind));
    };
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The test is on in, not on text: inserting zero characters sets the fail bit of text, so an
    // empty file would look like one that cannot be opened. It goes on to Parse instead, which
    // rejects it as invalid JSON.
    if (!in) {
        fileProblem("cannot be read");
        return;
    }
    ParsedFile parsed;
    std::string error;
    if (!Parse(text.str(), parsed, error)) {
        fileProblem(error);
        return;
    }
    if (!parsed.json.is_array()) {
        fileProblem("expected a list [...] of assets");
        return;
    }
    for (size_t i = 0; i < parsed.json.size(); ++i) {
        const Json& json = parsed.json[i];
        // Until a usable name is known, the element goes by its index from zero, so "#3" is the
        // fourth one.
        std::string label = "#" + std::to_string(i);
        reader.SetAsset(file, label);
        if (!json.is_object()) {
            reader.Problem("expected an asset object {\"name\": ...}");
            reader.Unreadable(FolderKind(kind));
            continue;
        }
        auto name = json.find("name");
        // The order of the tests matters: name must point at a value before it is looked at, and
        // that value must be a string before get_ref, which throws for another type.
        bool named = name != json.end() && name->is_string() && !name->get_ref<const std::string&>().empty();
        if (!named) {
            auto scope = reader.Enter("name");
            reader.Problem(name == json.end() ? "missing" : "expected a text \"...\" that is not empty");
            // Nobody can tell which name was meant, so the whole kind is marked, as for an
            // unreadable file.
            reader.Unreadable(FolderKind(kind));
            continue;
        }
        // From here on problems carry the name instead of the index.
        reader.SetAsset(file, name->get<std::string>());
        for (const RepeatedKey& repeated : parsed.repeatedKeys) {
            // Both indices count every element of the outer array from zero, so equal numbers mean
            // the same asset.
            if (repeated.asset != i) continue;
            auto field = reader.Enter(repeated.field);
            // An own field gives "coins: given twice". For a repeat deeper inside, the field is
            // the outer one and the message names the inner key: coins: "baseValue" given twice.
            reader.Problem(repeated.key == repeated.field ? "given twice"
                                                          : "\"" + repeated.key + "\" given twice");
        }
        ReadAsset(reader, loaded, kind, file, name->get<std::string>(), json);
    }
}

// The .json files directly inside folder; subfolders are not entered. A kind without a folder
// gives an empty list and no problem, because the iterator takes the error code and starts at its
// end.
std::vector<fs::path> JsonFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (std::error_code ignored; entry.is_regular_file(ignored) && entry.path().extension() == ".json")
            files.push_back(entry.path());
    // A directory lists its entries in no fixed order. Sorting makes the reading order repeatable,
    // and with it the order of the problems and which of two assets of the same name a reference
    // finds.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().string() < b.filename().string();
    });
    return files;
}

}  // namespace

LoadedContent LoadContent(const fs::path& assetsDir) {
    LoadedContent loaded;
    // The reader writes straight into these members of loaded. The assets are held by unique_ptr,
    // so the addresses kept in fileOf stay right when loaded is returned.
    ContentReader reader(assetsDir, loaded.content, loaded.problems, loaded.quiet);
    fs::path contentDir = assetsDir / "content";
    // Without this folder there is nothing to read, so this problem is returned alone.
    if (std::error_code missing; !fs::is_directory(contentDir, missing)) {
        loaded.problems.push_back({"content", "", "", "folder not found in " + assetsDir.string()});
        return loaded;
    }
    std::vector<std::string> kinds(std::begin(kContentKinds), std::end(kContentKinds));
    std::error_code error;
    // Only the known kinds are read below, so a folder with a misspelled name would be skipped in
    // silence without this pass. Loose files beside the folders are not reported.
    for (const auto& entry : fs::directory_iterator(contentDir, error)) {
        std::string folder = entry.path().filename().string();
        std::error_code ignored;
        if (entry.is_directory(ignored) && std::find(kinds.begin(), kinds.end(), folder) == kinds.end())
            loaded.problems.push_back({"content/" + folder, "", "",
                                       "not a kind of content" + DidYouMean(folder, kinds) +
                                           "; the kinds are items, buildings, recipes, researches, quests"});
    }
    for (const std::string& kind : kinds)
        for (const fs::path& path : JsonFilesIn(contentDir / kind))
            ReadFile(reader, loaded, kind, path, "content/" + kind + "/" + path.filename().string());
    // Names can be looked up only now that all kinds are stored: an asset may name one from a
    // later file or a later kind, such as a building that requires a research.
    reader.ResolveReferences();
    return loaded;
}
