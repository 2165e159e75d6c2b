#include "platform/store/PreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/store/RowBuffer.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID";

// True when the error says the file is busy elsewhere, not that it is broken.
bool IsInUse(int code) {
    int primary = code & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// True only when SQLite says the file's own bytes are wrong; a disk or permission fault is not.
bool IsDamaged(int code) {
    int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string CompactUtcStamp(std::chrono::system_clock::time_point now) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Moves the store and its journal companions aside; returns the new name of the store file.
std::optional<std::string> MoveAside(const std::string& path, std::chrono::system_clock::time_point now) {
    std::string target = path + ".corrupt-" + CompactUtcStamp(now);
    std::error_code error;
    for (int n = 2; fs::exists(target, error); ++n)
        target = path + ".corrupt-" + CompactUtcStamp(now) + "-" + std::to_string(n);
    fs::rename(path, target, error);
    if (error) {
        Log::Error("Could not move the damaged save file " + path + " aside: " + error.message());
        return std::nullopt;
    }
    // A journal left beside a fresh file would be replayed into it, so it moves too.
    for (const char* companion : {"-wal", "-shm"}) {
        if (!fs::exists(path + companion, error)) continue;
        fs::rename(path + companion, target + companion, error);
        if (error) {
            Log::Error("Could not move " + path + companion + " aside: " + error.message());
            return std::nullopt;
        }
    }
    return target;
}

// Why the open database is not a sound store of ours ("" when it is). `code` is set when the
// check itself could not run (a busy file, an unreadable one).
std::string SoundnessProblem(sqlite3* db, int& code) {
    std::string check;
    code = sqlite3_exec(
        db, "PRAGMA quick_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0] ? values[0] : "";
            return 0;
        },
        &check, nullptr);
    if (code != SQLITE_OK) return sqlite3_errmsg(db);
    if (check != "ok") return "the file is damaged (" + check + ")";
    // An existing table of another shape is not ours to reuse.
    std::vector<std::string> columns;
    code = sqlite3_exec(
        db, "SELECT name || ':' || pk FROM pragma_table_info('prefs') ORDER BY cid",
        [](void* out, int, char** values, char**) {
            static_cast<std::vector<std::string>*>(out)->push_back(values[0] ? values[0] : "");
            return 0;
        },
        &columns, nullptr);
    if (code != SQLITE_OK) return sqlite3_errmsg(db);
    if (!columns.empty() && columns != std::vector<std::string>{"key:1", "type:0", "value:0"})
        return "the file holds a table of another shape";
    // Another program's database: ours would be written into it.
    int otherTables = 0;
    code = sqlite3_exec(
        db, "SELECT count(*) FROM sqlite_master WHERE name <> 'prefs'",
        [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = values[0] ? std::atoi(values[0]) : 0;
            return 0;
        },
        &otherTables, nullptr);
    if (code != SQLITE_OK) return sqlite3_errmsg(db);
    if (columns.empty() && otherTables > 0) return "the file is another program's database";
    return "";
}

// Copies every page of `from` into `to` with the online backup; "" or what went wrong.
std::string CopyPages(sqlite3* from, sqlite3* to) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) return sqlite3_errmsg(to);
    int code = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (code != SQLITE_DONE) return sqlite3_errstr(code);
    return "";
}

// Whether SQLite holds the value as this store writes one of the type: an Int a whole number
// within 32 bits, a Float's bit pattern a whole number within 32 unsigned bits, a String a text.
bool FitsType(sqlite3_stmt* stmt, int column, PreferenceStore::ValueType type) {
    const int stored = sqlite3_column_type(stmt, column);
    if (type == PreferenceStore::ValueType::String) return stored == SQLITE_TEXT;
    if (stored != SQLITE_INTEGER) return false;
    const int64_t number = sqlite3_column_int64(stmt, column);
    if (type == PreferenceStore::ValueType::Int)
        return number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
    return number >= 0 && number <= std::numeric_limits<uint32_t>::max();
}

// The row whose type sits in column `typeColumn` and its value in the next one; empty for a
// type the game does not read. The key is left for the caller.
std::optional<PreferenceStore::Row> RowAt(sqlite3_stmt* stmt, int typeColumn) {
    int64_t type = sqlite3_column_int64(stmt, typeColumn);
    if (type < 0 || type > static_cast<int64_t>(PreferenceStore::ValueType::String)) return std::nullopt;
    PreferenceStore::Row row;
    row.type = static_cast<PreferenceStore::ValueType>(type);
    row.readable = FitsType(stmt, typeColumn + 1, row.type);
    if (!row.readable) return row;
    if (row.type == PreferenceStore::ValueType::String) {
        const unsigned char* text = sqlite3_column_text(stmt, typeColumn + 1);
        if (text) row.text.assign(reinterpret_cast<const char*>(text),
                                  static_cast<size_t>(sqlite3_column_bytes(stmt, typeColumn + 1)));
    } else {
        row.number = sqlite3_column_int64(stmt, typeColumn + 1);
    }
    return row;
}

constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs ORDER BY key";

// Hands every row `stmt` (kSelectAll) gives to `take` with its key, in key order, and resets it;
// false when the table cannot be read. A row of a type the game does not read is not handed on;
// one whose value is unreadable as its type is, marked so.
template <class Take>
bool ForEachRow(sqlite3_stmt* stmt, Take take) {
    int code;
    while ((code = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::optional<PreferenceStore::Row> row = RowAt(stmt, 1);
        if (!row) continue;
        const unsigned char* key = sqlite3_column_text(stmt, 0);
        take(std::string_view(key ? reinterpret_cast<const char*>(key) : "",
                              static_cast<size_t>(sqlite3_column_bytes(stmt, 0))),
             std::move(*row));
    }
    sqlite3_reset(stmt);
    return code == SQLITE_DONE;
}

// The open database's rows that hold a value of their type, or empty when its table cannot be read.
std::optional<std::vector<PreferenceStore::Row>> RowsOf(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, kSelectAll, -1, &stmt, nullptr) != SQLITE_OK) return std::nullopt;
    std::vector<PreferenceStore::Row> rows;
    bool read = ForEachRow(stmt, [&](std::string_view key, PreferenceStore::Row&& row) {
        if (!row.readable) return;
        row.key = key;
        rows.push_back(std::move(row));
    });
    sqlite3_finalize(stmt);
    if (!read) return std::nullopt;
    return rows;
}

}  // namespace

struct PreferenceStore::Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }

    // Binds the key and leaves the statement ready to step; the key must outlive the step.
    sqlite3_stmt* With(std::string_view key) {
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        return stmt;
    }
};

namespace {

// Runs the statement to its end and resets it; true when it finished without error.
bool StepToEnd(sqlite3_stmt* stmt) {
    int code = sqlite3_step(stmt);
    while (code == SQLITE_ROW) code = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return code == SQLITE_DONE;
}

}  // namespace

PreferenceStore::PreferenceStore(sqlite3* db, std::string path) : db(db), path(std::move(path)) {}

PreferenceStore::~PreferenceStore() {
    selectValue.reset();
    selectAll.reset();
    upsertValue.reset();
    deleteValue.reset();
    sqlite3_close(db);
}

std::unique_ptr<PreferenceStore> PreferenceStore::Connect(const std::string& path, ConnectError& error) {
    // SQLite takes an empty file for a new database; a store we made never is one, so this is a
    // save cut down to nothing.
    if (std::error_code ignored; fs::is_regular_file(path, ignored) && fs::file_size(path, ignored) == 0) {
        error.text = "the file is empty";
        error.damaged = true;
        return nullptr;
    }
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(db, path));
    auto fail = [&](int failedCode) {
        error.text =
            db && sqlite3_errcode(db) == failedCode ? sqlite3_errmsg(db) : sqlite3_errstr(failedCode);
        error.inUse = IsInUse(failedCode);
        error.damaged = IsDamaged(failedCode);
        return nullptr;
    };
    if (code != SQLITE_OK) return fail(code);
    // SQLite quietly opens a file it may not write for reading only; every save would then fail.
    if (sqlite3_db_readonly(db, "main") == 1) {
        error.text = "the file may not be written";
        error.readOnly = true;
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);

    // Nothing is written before these checks pass, so a file moved aside keeps its bytes.
    std::string problem = SoundnessProblem(db, code);
    if (code != SQLITE_OK) return fail(code);
    if (!problem.empty()) {
        error.text = problem;
        error.damaged = true;
        return nullptr;
    }

    // WAL with a full sync: a commit is on disk when it returns, and an unfinished one is ignored.
    std::string journalMode;
    code = sqlite3_exec(
        db, "PRAGMA journal_mode=WAL",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            return 0;
        },
        &journalMode, nullptr);
    if (code != SQLITE_OK) return fail(code);
    if (path != ":memory:" && journalMode != "wal") {
        error.text = "the journal could not be switched to WAL";
        return nullptr;
    }
    if ((code = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(code);

    if ((code = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(code);

    auto prepare = [&](std::unique_ptr<Statement>& statement, const char* sql) {
        statement = std::make_unique<Statement>();
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement->stmt, nullptr);
    };
    if ((code = prepare(store->selectValue, "SELECT type, value FROM prefs WHERE key = ?1")) != SQLITE_OK ||
        (code = prepare(store->selectAll, kSelectAll)) != SQLITE_OK ||
        (code = prepare(store->upsertValue,
                        "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value")) !=
            SQLITE_OK ||
        (code = prepare(store->deleteValue, "DELETE FROM prefs WHERE key = ?1")) != SQLITE_OK)
        return fail(code);
    return store;
}

PreferenceStore::OpenResult PreferenceStore::Open(const std::string& path,
                                                  std::chrono::system_clock::time_point now) {
    OpenResult result;
    ConnectError error;
    result.store = Connect(path, error);
    if (result.store) return result;

    // The message is the caller's to show; it is not logged here as well.
    result.readOnly = error.readOnly;
    if (error.inUse) {
        result.message = "The save file " + path + " is locked by another program; close it and start again.";
    } else if (std::error_code ignored; !fs::exists(path, ignored)) {
        result.message = "Dustmere could not create its save file " + path + ": " + error.text + ".";
    } else if (!error.damaged) {
        result.message = "Dustmere cannot open its save file " + path + ": " + error.text +
                         ". The file is left as it is.";
    } else {
        Log::Warning("The save file " + path + " cannot be read: " + error.text);
        std::optional<std::string> movedTo = MoveAside(path, now);
        if (!movedTo) {
            result.message = "The save file " + path + " cannot be read and could not be moved aside.";
        } else if (!(result.store = Connect(path, error))) {
            result.message = "The unreadable save file was kept as " + *movedTo +
                             ", but a new one could not be created: " + error.text + ".";
        } else {
            result.message =
                "The save file could not be read and was kept as " + *movedTo + "; a new game begins.";
            result.movedAside = *movedTo;
        }
    }
    return result;
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
    ConnectError error;
    std::unique_ptr<PreferenceStore> store = Connect(":memory:", error);
    if (!store) Log::Error("Could not open an in-memory store: " + error.text);
    return store;
}

std::string PreferenceStore::LastError() const {
    return sqlite3_errmsg(db);
}

bool PreferenceStore::Exec(const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    Log::Error(std::string("Save store: ") + sql + " failed: " + LastError());
    return false;
}

std::optional<PreferenceStore::Row> PreferenceStore::ReadRow(const std::string& key) {
    LandHeldWrites();
    if (scannedRows) {
        std::optional<RowBuffer::Entry> found = scannedRows->Find(key);
        if (!found) return std::nullopt;
        return Row{"", found->type, found->number, std::string(found->text), !found->unreadable};
    }
    sqlite3_stmt* stmt = selectValue->With(key);
    std::optional<Row> row;
    if (sqlite3_step(stmt) == SQLITE_ROW) row = RowAt(stmt, 0);
    sqlite3_reset(stmt);
    return row;
}

std::optional<PreferenceStore::ValueType> PreferenceStore::TypeOf(const std::string& key) {
    std::optional<Row> row = ReadRow(key);
    if (!row) return std::nullopt;
    return row->type;
}

bool PreferenceStore::HasKey(const std::string& key) {
    return TypeOf(key).has_value();
}

std::optional<int32_t> PreferenceStore::FindInt(const std::string& key) {
    std::optional<Row> row = ReadRow(key);
    if (!row || row->type != ValueType::Int || !row->readable) return std::nullopt;
    return static_cast<int32_t>(row->number);
}

int32_t PreferenceStore::GetInt(const std::string& key, int32_t defaultValue) {
    return FindInt(key).value_or(defaultValue);
}

std::optional<float> PreferenceStore::FindFloat(const std::string& key) {
    std::optional<Row> row = ReadRow(key);
    // Floats keep their bit pattern, so every value (NaN and -0 included) comes back exactly.
    if (!row || row->type != ValueType::Float || !row->readable) return std::nullopt;
    return std::bit_cast<float>(static_cast<uint32_t>(row->number));
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) {
    return FindFloat(key).value_or(defaultValue);
}

std::optional<std::string> PreferenceStore::FindString(const std::string& key) {
    std::optional<Row> row = ReadRow(key);
    if (!row || row->type != ValueType::String || !row->readable) return std::nullopt;
    return std::move(row->text);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) {
    return FindString(key).value_or(defaultValue);
}

bool PreferenceStore::Write(const std::function<bool()>& step) {
    scannedRows.reset();  // from now on the file may differ from the scan
    if (inTransaction) {
        if (transactionFailed) return false;
        ++transactionWrites;
        if (writeFault && !writeFault(transactionWrites)) {
            Log::Error("Save store: write " + std::to_string(transactionWrites) + " failed (injected)");
            transactionFailed = true;
            return false;
        }
    }
    if (step()) return true;
    Log::Error("Save store: a write to " + path + " failed: " + LastError());
    if (inTransaction) transactionFailed = true;
    return false;
}

// A Float is kept as its bit pattern, an Int as itself, a String in its text.
bool PreferenceStore::Upsert(std::string_view key, ValueType type, int64_t number, std::string_view text) {
    if (holdingWrites) return Hold(key, type, number, text);
    return Write([&] {
        sqlite3_stmt* stmt = upsertValue->With(key);
        sqlite3_bind_int(stmt, 2, static_cast<int>(type));
        if (type == ValueType::String)
            sqlite3_bind_text(stmt, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        else
            sqlite3_bind_int64(stmt, 3, number);
        return StepToEnd(stmt);
    });
}

bool PreferenceStore::Erase(std::string_view key) {
    if (holdingWrites) return Hold(key, ValueType::Int, 0, {}, true);
    return Write([&] { return StepToEnd(deleteValue->With(key)); });
}

bool PreferenceStore::SetInt(const std::string& key, int32_t value) {
    return Upsert(key, ValueType::Int, value, {});
}

bool PreferenceStore::SetFloat(const std::string& key, float value) {
    return Upsert(key, ValueType::Float, std::bit_cast<uint32_t>(value), {});
}

bool PreferenceStore::SetString(const std::string& key, const std::string& value) {
    return Upsert(key, ValueType::String, 0, value);
}

bool PreferenceStore::DeleteKey(const std::string& key) {
    return Erase(key);
}

bool PreferenceStore::Hold(std::string_view key, ValueType type, int64_t number, std::string_view text,
                           bool erase) {
    if (!heldWrites) heldWrites = std::make_unique<RowBuffer>();
    heldWrites->Add(key, type, number, text, erase);
    return true;
}

void PreferenceStore::LandHeldWrites() {
    if (!heldWrites || heldWrites->Size() == 0) return;
    // In key order, and lying in it, so the writes read their keys one after the other.
    heldWrites->SortByKey();
    bool holding = std::exchange(holdingWrites, false);
    for (size_t index = 0; index < heldWrites->Size(); ++index) {
        RowBuffer::Entry write = heldWrites->At(index);
        if (write.erase)
            Erase(write.key);
        else
            Upsert(write.key, write.type, write.number, write.text);
    }
    holdingWrites = holding;
    heldWrites->Clear();
}

PreferenceStore::KeyOrderedWrites::KeyOrderedWrites(PreferenceStore& store) : store(store) {
    store.holdingWrites = true;
}

PreferenceStore::KeyOrderedWrites::~KeyOrderedWrites() {
    store.holdingWrites = false;
    store.LandHeldWrites();
}

PreferenceStore::ScannedReads::ScannedReads(PreferenceStore& store) : store(store) {
    auto rows = std::make_unique<RowBuffer>();
    bool read = ForEachRow(store.selectAll->stmt, [&](std::string_view key, Row&& row) {
        // An unreadable row is kept too: its key is there, though its value reads as missing.
        rows->Add(key, row.type, row.number, row.text, false, !row.readable);
    });
    // A table that cannot be scanned is read key by key, as without one.
    if (!read) return;
    rows->Index();
    store.scannedRows = std::move(rows);
}

PreferenceStore::ScannedReads::~ScannedReads() {
    store.scannedRows.reset();
}

void PreferenceStore::SetWriteFaultForTesting(WriteFault fault) {
    writeFault = std::move(fault);
}

PreferenceStore::Transaction::Transaction(PreferenceStore& store) : store(store) {
    if (store.inTransaction) {
        joined = true;
        return;
    }
    open = store.Exec("BEGIN IMMEDIATE");
    store.inTransaction = true;
    store.transactionFailed = !open;  // a save that could not begin writes nothing
    store.transactionWrites = 0;
}

PreferenceStore::Transaction::~Transaction() {
    if (joined) {
        if (!committed) store.transactionFailed = true;
        return;
    }
    if (store.inTransaction) {
        if (open) store.Exec("ROLLBACK");
        store.inTransaction = false;
    }
}

bool PreferenceStore::Transaction::Commit() {
    if (joined) {
        committed = true;
        return !store.transactionFailed;
    }
    if (!store.inTransaction) return false;
    store.inTransaction = false;
    if (!open) return false;
    if (!store.transactionFailed && store.Exec("COMMIT")) return true;
    if (!sqlite3_get_autocommit(store.db))
        store.Exec("ROLLBACK");  // a failed COMMIT may have rolled back already
    return false;
}

std::vector<PreferenceStore::Row> PreferenceStore::AllRows() {
    return RowsOf(db).value_or(std::vector<Row>{});
}

// An Int's number is cut to its 32 bits and a Float's to its bit pattern, as their setters store them.
bool PreferenceStore::WriteRow(const Row& row) {
    switch (row.type) {
        case ValueType::Int:
            return Upsert(row.key, row.type, static_cast<int32_t>(row.number), {});
        case ValueType::Float:
            return Upsert(row.key, row.type, static_cast<uint32_t>(row.number), {});
        case ValueType::String:
            return Upsert(row.key, row.type, 0, row.text);
    }
    return false;
}

bool PreferenceStore::ReplaceAllRows(const std::vector<Row>& rows) {
    Transaction transaction(*this);
    Write([&] { return Exec("DELETE FROM prefs"); });
    for (const Row& row : rows) WriteRow(row);
    return transaction.Commit();
}

bool PreferenceStore::CopyTo(const std::string& file, std::string& error) {
    int code = SQLITE_OK;
    error = SoundnessProblem(db, code);
    if (!error.empty()) return false;
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(file + suffix, ignored);
    sqlite3* copy = nullptr;
    if (sqlite3_open_v2(file.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        error = copy ? sqlite3_errmsg(copy) : "out of memory";
        sqlite3_close(copy);
        return false;
    }
    error = CopyPages(db, copy);
    // The copy takes the live store's WAL mode with its pages; as a backup it is one plain file.
    if (error.empty() && sqlite3_exec(copy, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
        error = sqlite3_errmsg(copy);
    if (error.empty()) {
        std::string problem = SoundnessProblem(copy, code);
        if (!problem.empty()) error = "the copy failed its check: " + problem;
    }
    sqlite3_close(copy);
    if (error.empty()) return true;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(file + suffix, ignored);
    Log::Error("Could not copy the save to " + file + ": " + error);
    return false;
}

namespace {

// The store at `file` opened read-only once it proved sound; null with `error` set otherwise.
sqlite3* OpenSoundCopy(const std::string& file, std::string& error) {
    if (!fs::exists(file)) {
        error = "the file " + file + " does not exist";
        return nullptr;
    }
    sqlite3* source = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &source, SQLITE_OPEN_READONLY, nullptr);
    if (code == SQLITE_OK) error = SoundnessProblem(source, code);
    else error = source ? sqlite3_errmsg(source) : "out of memory";
    if (code == SQLITE_OK && error.empty()) return source;
    if (error.empty()) error = sqlite3_errstr(code);
    sqlite3_close(source);
    return nullptr;
}

}  // namespace

bool PreferenceStore::ReplaceFrom(const std::string& file, std::string& error) {
    sqlite3* source = OpenSoundCopy(file, error);
    if (!source) return false;
    scannedRows.reset();
    error = CopyPages(source, db);
    sqlite3_close(source);
    if (error.empty()) return true;
    Log::Error("Could not restore the save from " + file + ": " + error);
    return false;
}

std::optional<std::vector<PreferenceStore::Row>> PreferenceStore::ReadRowsOf(const std::string& file,
                                                                            std::string& error) {
    sqlite3* source = OpenSoundCopy(file, error);
    if (!source) return std::nullopt;
    std::optional<std::vector<Row>> rows = RowsOf(source);
    sqlite3_close(source);
    if (!rows) error = "its table cannot be read";
    return rows;
}
