#pragma once
// The persistent key-value store the game saves into: one SQLite file, one table of typed
// values (32-bit ints, 32-bit floats, strings). Single writes commit at once; a whole save
// goes through one Transaction, so an interrupted save leaves the previous one whole.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
class RowBuffer;

class PreferenceStore {
public:
    enum class ValueType : int32_t { Int = 0, Float = 1, String = 2 };

    struct OpenResult {
        std::unique_ptr<PreferenceStore> store;  // empty when no store could be opened at all
        std::string message;  // for the player: why a file was moved aside, or why nothing opened
        std::string movedAside;  // the new name of a damaged file that was moved aside, else empty
        bool readOnly = false;   // the file exists but may not be written: nothing was opened
    };

    // Opens or creates the file. A file that SQLite finds damaged or not a database, or that holds
    // another table shape, is moved aside as <path>.corrupt-<now as 20261223T120000Z> (never
    // deleted) and a fresh store is created. Any other failure (a full disk, a read-only file or
    // folder, an I/O error, a lock) opens nothing and leaves the file where it is: a store that
    // could be read but never saved is not opened.
    static OpenResult Open(const std::string& path, std::chrono::system_clock::time_point now);
    // A store that lives only as long as the process (used before a real one is opened).
    static std::unique_ptr<PreferenceStore> OpenInMemory();

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(const std::string& key);
    std::optional<ValueType> TypeOf(const std::string& key);

    // A missing key, or one holding another type or a value unreadable as its type, gives the default.
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    float GetFloat(const std::string& key, float defaultValue = 0);
    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    std::optional<int32_t> FindInt(const std::string& key);
    std::optional<float> FindFloat(const std::string& key);
    std::optional<std::string> FindString(const std::string& key);

    // Each returns false (and logs) when the value could not be written.
    bool SetInt(const std::string& key, int32_t value);
    bool SetFloat(const std::string& key, float value);
    bool SetString(const std::string& key, const std::string& value);
    bool DeleteKey(const std::string& key);

    // Every write between construction and Commit lands together or not at all. After a failed
    // write the remaining writes are skipped and Commit rolls back and returns false. Destroyed
    // without Commit, it rolls back. One begun while another is open joins it: its Commit only
    // says whether every write so far went well, the outermost one decides, and an inner one
    // destroyed without Commit makes the whole of it fail.
    class Transaction {
    public:
        explicit Transaction(PreferenceStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        bool Commit();

    private:
        PreferenceStore& store;
        bool open = false;
        bool joined = false;
        bool committed = false;
    };

    // One stored value as it lies in the file: `number` holds an Int, or a Float's bit pattern.
    struct Row {
        std::string key;
        ValueType type = ValueType::Int;
        int64_t number = 0;
        std::string text;
        // False when the file holds something else under the type (a blob, NULL, a number past
        // 32 bits, a text under a number): the key is there, its value reads as missing.
        bool readable = true;
        bool operator==(const Row&) const = default;
    };

    // Inside a Transaction: the writes made while one lives are held and land in key order when
    // it goes, so a large save walks the file's pages once instead of at random. A held write
    // reports success; one that fails as it lands fails the transaction. A read meanwhile lands
    // the writes held so far first, so it sees them.
    class KeyOrderedWrites {
    public:
        explicit KeyOrderedWrites(PreferenceStore& store);
        ~KeyOrderedWrites();
        KeyOrderedWrites(const KeyOrderedWrites&) = delete;
        KeyOrderedWrites& operator=(const KeyOrderedWrites&) = delete;

    private:
        PreferenceStore& store;
    };

    // Every row read in one scan and kept while one lives, so many reads (a load) are a lookup
    // each instead of a walk down the file. A write meanwhile drops the copy: reads go to the file.
    class ScannedReads {
    public:
        explicit ScannedReads(PreferenceStore& store);
        ~ScannedReads();
        ScannedReads(const ScannedReads&) = delete;
        ScannedReads& operator=(const ScannedReads&) = delete;

    private:
        PreferenceStore& store;
    };
    // Every key of the store holding a readable value, in key order.
    std::vector<Row> AllRows();
    // Every key replaced by `rows`, in one transaction: all of them land or none.
    bool ReplaceAllRows(const std::vector<Row>& rows);

    // SQLite's online backup of the whole store into `file` (replaced when it exists), left as
    // one self-contained file that passed its integrity check. Refused (false, `error` says why)
    // when this store fails its own check: a damaged store never overwrites a good copy.
    bool CopyTo(const std::string& file, std::string& error);
    // The store at `file` (a copy made by CopyTo) copied over this one, once it proved to be a
    // sound store of ours. Nothing changes when it is not.
    bool ReplaceFrom(const std::string& file, std::string& error);
    // The rows of the store at `file`, opened read-only; empty when it is not a sound store of ours.
    static std::optional<std::vector<Row>> ReadRowsOf(const std::string& file, std::string& error);

    // Tests only: called before every write inside a transaction with its 1-based index; when
    // it returns false that write fails as a disk error would. An empty function removes it.
    using WriteFault = std::function<bool(int writeIndex)>;
    void SetWriteFaultForTesting(WriteFault fault);

private:
    PreferenceStore(sqlite3* db, std::string path);
    struct ConnectError {
        std::string text;
        bool inUse = false;    // locked by another process
        bool damaged = false;  // the file itself is broken; anything else is never moved aside
        bool readOnly = false;  // SQLite could open the file only for reading
    };
    static std::unique_ptr<PreferenceStore> Connect(const std::string& path, ConnectError& error);
    bool WriteRow(const Row& row);
    bool Upsert(std::string_view key, ValueType type, int64_t number, std::string_view text);
    bool Erase(std::string_view key);
    // A write while KeyOrderedWrites lives: kept, to land with the others.
    bool Hold(std::string_view key, ValueType type, int64_t number, std::string_view text, bool erase = false);
    void LandHeldWrites();
    // The key's row as the store holds it (its key left empty): from the scanned rows while they
    // are kept, else from the file once the held writes landed.
    std::optional<Row> ReadRow(const std::string& key);

    struct Statement;
    bool Write(const std::function<bool()>& step);
    bool Exec(const char* sql);
    std::string LastError() const;

    sqlite3* db = nullptr;
    std::string path;
    std::unique_ptr<Statement> selectValue, selectAll, upsertValue, deleteValue;
    bool inTransaction = false;
    bool transactionFailed = false;
    int transactionWrites = 0;
    WriteFault writeFault;
    bool holdingWrites = false;
    std::unique_ptr<RowBuffer> heldWrites;   // kept once made: every save needs as much room
    std::unique_ptr<RowBuffer> scannedRows;  // null while no scan is kept
};
