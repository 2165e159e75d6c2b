// A saved store whose rows are rewritten by any bytes: any real key (or another) given any type
// tag and any SQLite value (whole numbers, floats with NaN and infinities, text, blobs, NULL,
// extremes such as 2^62, 1 MB of text, deeply nested JSON), or deleted. The game's start reads
// it as the game does: the format check, the settings, the progress, the time away and the
// waiting push messages, then saves again. Each value loads to something sane or is refused.
#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "fuzz/targets/FuzzTargets.h"
#include "platform/services/DesktopLocalNotifications.h"
#include "platform/store/PreferenceStore.h"
#include "state/Global.h"
#include "state/SaveFormat.h"
#include "state/SaveStore.h"
#include "town/OfflineProgress.h"

namespace fs = std::filesystem;

namespace {

// Filled by PrepareStoreValues and read by Rewrite. While it is empty, every pick in Rewrite falls
// to a key taken from the input.
std::vector<std::string>& RealKeys() {
    static std::vector<std::string> keys;
    return keys;
}

// Written by PrepareStoreValues; StoreValues only copies out of it, so each input begins from the
// same saved game.
fs::path Pristine() {
    return FuzzSupport::ScratchFolder() / "store-pristine";
}
// Deleted and made again for each input, so no row written for one input reaches the next.
fs::path Live() {
    return FuzzSupport::ScratchFolder() / "store";
}

// The input, read from the front; past its end every read gives zeros.
class Bytes {
public:
    // Keeps the pointer without copying, so the buffer must outlive this object.
    Bytes(const uint8_t* data, std::size_t size) : data(data), size(size) {}
    bool AtEnd() const { return at >= size; }
    uint8_t Byte() { return at < size ? data[at++] : 0; }
    // Stops at the end of the input, so the text can be shorter than length. It may hold zero
    // bytes, which is why callers pass its size to SQLite.
    std::string Text(std::size_t length) {
        std::string text;
        while (text.size() < length && !AtEnd()) text.push_back(static_cast<char>(Byte()));
        return text;
    }
    // Eight bytes, highest first. Input that ends after 01 02 gives 0x0102000000000000.
    int64_t Whole() {
        uint64_t value = 0;
        for (int i = 0; i < 8; ++i) value = value << 8 | Byte();
        return static_cast<int64_t>(value);
    }

private:
    const uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

// Binds parameter 3, the value. The first byte picks a kind whose content comes from the input (0
// to 4), or sends control to the second switch of fixed extremes (5). With the input used up, it
// binds the whole number 0.
void BindValue(sqlite3_stmt* statement, Bytes& bytes) {
    switch (bytes.Byte() % 6) {
        case 0:
            sqlite3_bind_int64(statement, 3, bytes.Whole());
            return;
        case 1: {
            const int64_t bits = bytes.Whole();
            double number = 0;
            // Copies the bits instead of converting the number, so NaN, the infinities and the
            // tiniest fractions can all occur.
            std::memcpy(&number, &bits, sizeof number);
            sqlite3_bind_double(statement, 3, number);
            return;
        }
        case 2: {
            const std::string text = bytes.Text(bytes.Byte());
            // SQLITE_TRANSIENT makes SQLite take its own copy. The local string is gone by the
            // time Rewrite runs the statement.
            sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            return;
        }
        case 3: {
            const std::string blob = bytes.Text(bytes.Byte());
            sqlite3_bind_blob(statement, 3, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
            return;
        }
        case 4:
            sqlite3_bind_null(statement, 3);
            return;
        default:
            break;
    }
    switch (bytes.Byte() % 9) {
        case 0:
            sqlite3_bind_int64(statement, 3, int64_t{1} << 62);
            return;
        case 1:
            sqlite3_bind_int64(statement, 3, std::numeric_limits<int64_t>::min());
            return;
        case 2:
            // 2147483648, the first value that no longer fits 32 bits. It is widened before the
            // addition, which would otherwise overflow.
            sqlite3_bind_int64(statement, 3, int64_t{std::numeric_limits<int32_t>::max()} + 1);
            return;
        case 3:
            // SQLite turns a bound NaN into NULL, so this row holds NULL.
            sqlite3_bind_double(statement, 3, std::nan(""));
            return;
        case 4:
            sqlite3_bind_double(statement, 3, std::numeric_limits<double>::infinity());
            return;
        case 5:
            sqlite3_bind_double(statement, 3, -std::numeric_limits<double>::infinity());
            return;
        case 6: {
            const std::string megabyte(1 << 20, 'x');
            sqlite3_bind_text(statement, 3, megabyte.data(), static_cast<int>(megabyte.size()), SQLITE_TRANSIENT);
            return;
        }
        case 7: {
            // Balanced brackets, 200,000 characters in all: well-formed JSON whose depth strains a
            // parser that recurses.
            const std::string deep = std::string(100000, '[') + std::string(100000, ']');
            sqlite3_bind_text(statement, 3, deep.data(), static_cast<int>(deep.size()), SQLITE_TRANSIENT);
            return;
        }
        default:
            // The shape of a waiting push message with wrong contents: 1e400 is beyond the range
            // of a double, the title is a list and the channel is null. A literal outlives the
            // statement, so SQLITE_STATIC needs no copy.
            sqlite3_bind_text(statement, 3, "[{\"at\":1e400,\"title\":[],\"channel\":null}]", -1, SQLITE_STATIC);
            return;
    }
}

// Rewrites rows of the live store file as the bytes say: key, type tag, value, or a deletion.
void Rewrite(Bytes& bytes) {
    sqlite3* db = nullptr;
    if (sqlite3_open((Live() / "prefs.sqlite3").c_str(), &db) != SQLITE_OK) FuzzSupport::Broken("the copy does not open");
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?, ?, ?)", -1, &upsert, nullptr);
    sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?", -1, &remove, nullptr);
    const std::vector<std::string>& keys = RealKeys();
    // At most 64 rows for each input. An empty input changes none, so the start then reads the
    // saved game as it was.
    for (int rows = 0; !bytes.AtEnd() && rows < 64; ++rows) {
        // One choice more than there are keys: the last one asks for a key from the input, up to
        // 31 bytes and possibly empty. With 10 keys, 260 gives 260 % 11 = 7, a real key, while 10
        // gives the free one.
        const std::size_t pick = (std::size_t{bytes.Byte()} << 8 | bytes.Byte()) % (keys.size() + 1);
        const std::string key = pick < keys.size() ? keys[pick] : bytes.Text(bytes.Byte() % 32);
        const uint8_t type = bytes.Byte();
        if (type == 0xFF) {
            sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            sqlite3_step(remove);
            sqlite3_reset(remove);
            continue;
        }
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        // Tags below 0xF0 fold into 0 to 2, so 0x07 becomes 1. From 0xF0 to 0xFE they turn
        // negative, so 0xF5 becomes -11.
        sqlite3_bind_int(upsert, 2, type < 0xF0 ? type % 3 : static_cast<int8_t>(type));
        BindValue(upsert, bytes);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
        // A reset keeps the bindings, so they are cleared as well, which lets go of a large value
        // before the next row.
        sqlite3_clear_bindings(upsert);
    }
    // Both statements must be finalized first, because sqlite3_close refuses a connection that
    // still has some.
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    sqlite3_close(db);
}

// A refused save format is an accepted outcome: reading and saving are skipped. Closing and
// resetting happen either way, so the next input starts from fresh state.
void Start() {
    const Global::StoreOpening opening = Global::OpenStore(Live().string());
    if (!opening.opened) FuzzSupport::Broken("a store of ours with odd values did not open");
    if (Global::PrepareSaveFormat().usable) {
        FuzzSupport::ReadTheStoreAsAStartDoes();
        Global::SaveAllData();
    }
    Global::CloseStore();
    Global::Reset();
}

}  // namespace

namespace FuzzSupport {

// Needs an open store. Time away is worked out after loading, since it acts on the loaded
// progress.
void ReadTheStoreAsAStartDoes() {
    Global::LoadSettings();
    Global::LoadAllData();
    Global::ReturnFromAbsence();
    DesktopLocalNotifications notifications({}, [](const std::vector<std::string>&) { return -1; },
                                            [] { return &Global::Preferences(); });
    notifications.Initialize({{"game", "Game", ""}});
    notifications.Update();
}

}  // namespace FuzzSupport

namespace FuzzTargetsOf {

// A store saved by a town under way, with a waiting push message and a running boost.
void PrepareStoreValues() {
    FuzzSupport::InstallShippedContent();
    // Removes what an earlier run left behind, so the recorded keys come from this save alone.
    fs::remove_all(Pristine());
    fs::create_directories(Pristine());
    if (!Global::OpenStore(Pristine().string()).opened) FuzzSupport::Broken("no scratch store");
    Global::Reset();
    Global::CreateNullLists();
    for (Buildings& building : Global::buildings) building.level = 1;
    for (auto& [name, seconds] : Global::boostsActive) seconds = 60;
    Global::SaveAllData();
    Global::Preferences().SetString(DesktopLocalNotifications::pendingKey,
                                    R"([{"channel":"game","title":"Done","body":"Research","at":1798027200}])");
    // Cleared first so that a second call does not list keys twice. The rows are read after the
    // last write, so the key of the waiting message is among them.
    RealKeys().clear();
    for (const PreferenceStore::Row& row : Global::Preferences().AllRows()) RealKeys().push_back(row.key);
    Global::CloseStore();
    Global::Reset();
}

void StoreValues(const uint8_t* data, std::size_t size) {
    fs::remove_all(Live());
    fs::create_directories(Live());
    fs::copy_file(Pristine() / "prefs.sqlite3", Live() / "prefs.sqlite3");
    Bytes bytes(data, size);
    Rewrite(bytes);
    Start();
}

}  // namespace FuzzTargetsOf
