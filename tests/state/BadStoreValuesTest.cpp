// Every key a save writes, given in turn each wrong type and extreme value a damaged or edited
// store can hold, inside an otherwise good store of a town under way. Each start must load the
// town as the good store does, or as it does with that one key missing (the game's default for
// a value it cannot use), or refuse with a message and leave the store as it was; never a value
// out of its range, never harm to the rest of the town.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fuzz/targets/FuzzTargets.h"
#include "platform/base/Clock.h"
#include "platform/services/DesktopLocalNotifications.h"
#include "platform/store/PreferenceStore.h"
#include "state/ContentCatalogue.h"
#include "state/Global.h"
#include "state/SafeStore.h"
#include "state/SaveFormat.h"
#include "state/SaveStore.h"
#include "state/StateDump.h"
#include "state/content/ContentLoader.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using Global::SaveEncoding;
using Global::SavedKey;
using Global::SavedKind;
using Type = PreferenceStore::ValueType;

namespace {

const std::string kFixtures = std::string(DUSTMERE_SOURCE_DIR) + "/tests/state/fixtures/";
// 2026-12-23 12:00 UTC; the start comes two days later, past any allowance of time away.
const Clock::TimePoint kSaved = std::chrono::system_clock::from_time_t(1798027200);
const Clock::TimePoint kStarted = kSaved + std::chrono::hours(48);

// A value as it lies in the file: the type tag and SQLite's own value.
struct RawValue {
    int tag;
    std::function<void(sqlite3_stmt*, int column)> bind;
};

// A float's bits as the store holds them under the Float type.
int64_t FloatBits(float value) {
    return std::bit_cast<uint32_t>(value);
}

RawValue Whole(int tag, int64_t value) {
    return {tag, [value](sqlite3_stmt* statement, int column) { sqlite3_bind_int64(statement, column, value); }};
}
RawValue Text(int tag, std::string text) {
    return {tag, [text](sqlite3_stmt* statement, int column) {
                sqlite3_bind_text(statement, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            }};
}
RawValue Real(int tag, double value) {
    return {tag, [value](sqlite3_stmt* statement, int column) { sqlite3_bind_double(statement, column, value); }};
}
RawValue Blob(int tag) {
    return {tag, [](sqlite3_stmt* statement, int column) {
                static const char bytes[] = {'\0', '\xff', '\x10', 'x'};
                sqlite3_bind_blob(statement, column, bytes, sizeof bytes, SQLITE_STATIC);
            }};
}
RawValue Null(int tag) {
    return {tag, [](sqlite3_stmt* statement, int column) { sqlite3_bind_null(statement, column); }};
}

const int kInt = static_cast<int>(Type::Int);
const int kFloat = static_cast<int>(Type::Float);
const int kString = static_cast<int>(Type::String);

// The bad values of a row whose own type tag is `own`: each under that tag (a wrong type for
// the key) and under the tag that fits the value.
std::vector<std::pair<std::string, RawValue>> RawBadValues(int own) {
    const std::string megabyte(1 << 20, '7');
    const std::string deepJson = std::string(100000, '[') + std::string(100000, ']');
    const int64_t big = int64_t{1} << 62;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<std::pair<std::string, RawValue>> values = {
        {"blob", Blob(own)},
        {"NULL", Null(own)},
        {"SQLite real +inf", Real(own, std::numeric_limits<double>::infinity())},
        {"SQLite real -inf", Real(own, -std::numeric_limits<double>::infinity())},
    };
    const std::vector<std::pair<std::string, RawValue>> fitting = {
        {"text", Text(kString, "not a value")},
        {"2^62", Whole(kInt, big)},
        {"-2^62", Whole(kInt, -big)},
        {"float NaN", Whole(kFloat, FloatBits(nan))},
        {"float +inf", Whole(kFloat, FloatBits(inf))},
        {"float -inf", Whole(kFloat, FloatBits(-inf))},
        {"1 MB text", Text(kString, megabyte)},
        {"deeply nested JSON", Text(kString, deepJson)},
    };
    for (const auto& [name, value] : fitting) {
        values.push_back({name, value});
        if (value.tag != own && (name == "text" || name == "2^62"))
            values.push_back({name + " under the key's own type", RawValue{own, value.bind}});
    }
    return values;
}

class Store {
public:
    explicit Store(const std::string& file) { sqlite3_open(file.c_str(), &db); }
    ~Store() { sqlite3_close(db); }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    void Put(const std::string& key, const RawValue& value) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &statement,
                           nullptr);
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(statement, 2, value.tag);
        value.bind(statement, 3);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << key;
        sqlite3_finalize(statement);
    }
    void Delete(const std::string& key) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_step(statement);
        sqlite3_finalize(statement);
    }
    int TagOf(const std::string& key) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT type FROM prefs WHERE key = ?1", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        const int tag = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        sqlite3_finalize(statement);
        return tag;
    }

private:
    sqlite3* db = nullptr;
};

// The rows a key's value sits in: a protected one in its hashed value row and check row.
std::string ValueRow(const SavedKey& key) {
    return key.encoding == SaveEncoding::protect ? SafeStore::StringHash(key.key) : key.key;
}
std::vector<std::string> Rows(const SavedKey& key) {
    if (key.encoding != SaveEncoding::protect) return {key.key};
    return {SafeStore::StringHash(key.key), SafeStore::StringHash("_" + key.key)};
}

// The whole file in one read (thousands of them: a character at a time would take most of the test).
std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(fs::file_size(file), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// A bad value and how it is put into the store for a key.
struct BadValue {
    std::string name;
    std::function<void(Store&, const SavedKey&)> write;
};

// Values a well-formed row can hold that the game never writes: a protected one passes its check
// (written as SafeStore writes), an amount is a text that is not quite a whole 64-bit number.
std::vector<BadValue> WellFormedExtremes(const SavedKey& key) {
    std::vector<std::pair<std::string, int64_t>> numbers;
    const float inf = std::numeric_limits<float>::infinity();
    switch (key.kind) {
        case SavedKind::whole:
        case SavedKind::truth:
            numbers = {{"INT32_MAX", std::numeric_limits<int32_t>::max()},
                       {"INT32_MIN", std::numeric_limits<int32_t>::min()},
                       {"-1", -1}};
            break;
        case SavedKind::real:
            numbers = {{"NaN", FloatBits(std::numeric_limits<float>::quiet_NaN())},
                       {"+inf", FloatBits(inf)},
                       {"-inf", FloatBits(-inf)},
                       {"3.4e38", FloatBits(3.4e38f)},
                       {"-3.4e38", FloatBits(-3.4e38f)}};
            break;
        case SavedKind::amount: {
            std::vector<BadValue> amounts;
            // Every whole 64-bit number is a stock; texts that are not one are the bad ones.
            for (const char* text : {"12abc", " 12", "", "99999999999999999999", "1e3", "0x10"})
                amounts.push_back({std::string("\"") + text + "\"", [text](Store& store, const SavedKey& amount) {
                                       store.Put(amount.key, Text(kString, text));
                                   }});
            return amounts;
        }
        case SavedKind::text:
            return {};
    }
    std::vector<BadValue> values;
    for (const auto& [name, number] : numbers) {
        values.push_back({name, [number = number](Store& store, const SavedKey& saved) {
                              if (saved.encoding == SaveEncoding::protect) {
                                  // As SafeStore writes it: the 32 bits, salted, and their check.
                                  const auto bits = static_cast<int32_t>(static_cast<uint32_t>(number));
                                  store.Put(SafeStore::StringHash(saved.key), Whole(kInt, bits ^ SafeStore::salt));
                                  store.Put(SafeStore::StringHash("_" + saved.key),
                                            Whole(kInt, SafeStore::IntHash(bits)));
                              } else {
                                  store.Put(saved.key, Whole(saved.kind == SavedKind::real ? kFloat : kInt, number));
                              }
                          }});
    }
    return values;
}

// The key with each asset name in it put as the asset's kind ("<building>Craft_<resource>"): the
// keys of one row of the save's key tables share it.
std::string Family(std::string key) {
    std::vector<std::pair<std::string, std::string>> names;
    for (const auto& building : Global::buildings) names.push_back({building.name, "<building>"});
    for (const auto& research : Global::researches) names.push_back({research.name, "<research>"});
    for (const auto& hero : Global::heroes) names.push_back({hero.name, "<hero>"});
    for (const auto& quest : Global::quests) names.push_back({quest.name, "<quest>"});
    for (const auto& resource : Global::resources) names.push_back({resource.name, "<resource>"});
    for (const auto& instrument : Global::instruments) names.push_back({instrument.name, "<tool>"});
    for (const auto& [boost, held] : Global::boosts) names.push_back({boost, "<boost>"});
    std::stable_sort(names.begin(), names.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    for (const auto& [name, kind] : names)
        for (size_t at = key.find(name); !name.empty() && at != std::string::npos; at = key.find(name, at + kind.size()))
            key.replace(at, name.size(), kind);
    return key;
}

// The first key of each family: every row of every key table and every key of its own, once.
// (Trying each of the hundreds of buildings' keys would run the same reading again and again.)
std::vector<SavedKey> OnePerFamily(const std::vector<SavedKey>& keys) {
    std::vector<SavedKey> chosen;
    std::set<std::string> families;
    for (const SavedKey& key : keys)
        if (families.insert(Family(key.key)).second) chosen.push_back(key);
    return chosen;
}

// What a start made of the store: the town, or the message it refused with.
struct Start {
    nlohmann::json town;
    std::string refusal;
    bool storeKeptOnRefusal = false;
    bool savedAfter = false;
};

std::string Shortened(const nlohmann::json& value) {
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.size() > 120 ? text.substr(0, 120) + "..." : text;
}

// The first place where two towns differ, for a failure message.
std::string FirstDifference(const nlohmann::json& expected, const nlohmann::json& loaded) {
    const nlohmann::json patch = nlohmann::json::diff(expected, loaded);
    if (patch.empty()) return "none";
    const nlohmann::json::json_pointer at(patch[0].value("path", ""));
    const nlohmann::json was = expected.contains(at) ? expected[at] : nlohmann::json();
    return at.to_string() + ": " + Shortened(was) + " became " + Shortened(patch[0].value("value", nlohmann::json()));
}

class BadStoreValues : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        InstallContent(LoadContent(std::string(DUSTMERE_SOURCE_DIR) + "/assets").content);
        Clock::SetManual(kSaved);
        fs::create_directories(good);
        fs::copy_file(kFixtures + "town-c32b829.sqlite3", good / "prefs.sqlite3");
        ASSERT_TRUE(Global::OpenStore(good.string()).opened);
        ASSERT_TRUE(Global::LoadSettings());
        ASSERT_TRUE(Global::LoadAllData());
        MakeEveryKindOfKeyPresent();
        ASSERT_TRUE(Global::SaveAllData());
        keys = OnePerFamily(Global::SavedKeys());
        // Written by the first start and the language screen, and by the push messages; not by
        // the save, but read at every start all the same.
        keys.push_back({"Language", SaveEncoding::plain, SavedKind::whole});
        keys.push_back({DesktopLocalNotifications::pendingKey, SaveEncoding::plain, SavedKind::text});
        Global::Preferences().SetString(DesktopLocalNotifications::pendingKey,
                                        R"([{"channel":"game","title":"Done","body":"Research","at":1798027300}])");
        Global::CloseStore();
        Global::Reset();
    }
    void TearDown() override {
        Global::CloseStore();
        Clock::UseSystemTime();
        StateTest::TearDown();
    }

    // A yield waiting on the idle panel, a running boost, a hero placed, resources followed: the
    // keys written only then are in the store too.
    static void MakeEveryKindOfKeyPresent() {
        Global::idleSecondsPending = 600;
        Global::resourcesIdleTime = {{Global::resources[0].item, 40}, {Global::resources[1].item, 7}};
        for (auto& [name, seconds] : Global::boostsActive) seconds = 90;
        Global::heroes[0].placeId = Global::buildings[0].name;
        Global::resourceTracked = {Global::resources[0], Global::resources[2]};
        Global::showIdleAway = true;
    }

    // A start as the game makes one: the store opened and its format checked, the settings and
    // the progress loaded, the time away credited, the waiting push messages read; then saved.
    Start StartFrom(const std::function<void(Store&)>& damage, bool saveAfter = false) {
        fs::remove_all(live);
        fs::create_directories(live);
        fs::copy_file(good / "prefs.sqlite3", live / "prefs.sqlite3");
        {
            Store store((live / "prefs.sqlite3").string());
            damage(store);
        }
        const std::string damaged = FileBytes(live / "prefs.sqlite3");
        Start start;
        Global::Reset();
        Clock::SetManual(kStarted);
        const Global::StoreOpening opening = Global::OpenStore(live.string());
        if (!opening.opened) {
            start.refusal = "the store did not open: " + opening.message;
            return start;
        }
        const Global::SaveFormatCheck format = Global::PrepareSaveFormat();
        if (!format.usable) {
            start.refusal = format.message;
            Global::CloseStore();
            start.storeKeptOnRefusal = FileBytes(live / "prefs.sqlite3") == damaged;
            return start;
        }
        FuzzSupport::ReadTheStoreAsAStartDoes();
        start.town = Global::DumpState();
        start.savedAfter = saveAfter && Global::SaveAllData();
        Global::CloseStore();
        Global::Reset();
        return start;
    }

    // Thousands of starts, each syncing its writes: in memory where the system has room for it.
    static fs::path Scratch() {
        std::error_code error;
        return fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    }

    TempDir dir{Scratch()};
    fs::path good = fs::path(dir.path) / "good";
    fs::path live = fs::path(dir.path) / "live";
    std::vector<SavedKey> keys;
};

TEST_F(BadStoreValues, EachKeyLoadsAsSavedOrAsMissingOrIsRefusedWhateverItHolds) {
    const Start intact = StartFrom([](Store&) {}, true);
    ASSERT_TRUE(intact.refusal.empty()) << intact.refusal;
    ASSERT_TRUE(intact.savedAfter);

    for (const SavedKey& key : keys) {
        const Start missing = StartFrom([&](Store& store) {
            for (const std::string& row : Rows(key)) store.Delete(row);
        }, true);
        if (!missing.refusal.empty() || !missing.savedAfter) {
            ADD_FAILURE() << key.key << " missing: " << (missing.refusal.empty() ? "not saved after" : missing.refusal);
            continue;
        }

        std::vector<BadValue> bad = WellFormedExtremes(key);
        {
            Store store((good / "prefs.sqlite3").string());
            for (auto& [name, raw] : RawBadValues(store.TagOf(ValueRow(key))))
                bad.push_back({name, [raw = raw](Store& into, const SavedKey& saved) { into.Put(ValueRow(saved), raw); }});
        }

        for (const auto& [name, write] : bad) {
            const Start start = StartFrom([&](Store& store) { write(store, key); });
            const std::string which = key.key + " = " + name;
            if (!start.refusal.empty()) {
                EXPECT_NE(start.refusal.find(' '), std::string::npos) << which << ": refused without words";
                EXPECT_TRUE(start.storeKeptOnRefusal) << which << ": refused, but the store was changed";
                continue;
            }
            if (start.town == intact.town || start.town == missing.town) continue;
            ADD_FAILURE() << which << ": loaded neither as saved nor as missing; first difference from the "
                          << "town with the key missing: " << FirstDifference(missing.town, start.town);
        }
    }
}

}  // namespace
