#pragma once
// Many rows of the preference store kept side by side, their keys and texts in one buffer: a
// save holds back a hundred thousand writes and a load scans as many rows, and a few allocations
// in all cost far less than one or two a row.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/PreferenceStore.h"

class RowBuffer {
public:
    // A view of one row; its texts stay valid until the next Add.
    struct Entry {
        std::string_view key;
        PreferenceStore::ValueType type = PreferenceStore::ValueType::Int;
        int64_t number = 0;
        std::string_view text;
        bool erase = false;  // a delete of the key, not a value
        bool unreadable = false;  // the key is there, its value unreadable as its type (Row::readable)
    };

    void Add(std::string_view key, PreferenceStore::ValueType type, int64_t number, std::string_view text,
             bool erase = false, bool unreadable = false);
    size_t Size() const { return rows.size(); }
    Entry At(size_t index) const;
    // Every row gone; the memory stays for the next rows, which a save needs as many of each time.
    void Clear();

    // The rows put in key order, moved to lie one after the other in it; a key added more than
    // once keeps its rows in the order they were added.
    void SortByKey();

    // Makes Find work over the rows added so far, whose keys must all differ.
    void Index();
    std::optional<Entry> Find(std::string_view key) const;

private:
    struct Stored {
        uint32_t key, keyLength, text, textLength;
        int64_t number;
        PreferenceStore::ValueType type;
        bool erase;
        bool unreadable;
    };
    struct Sorted {
        uint64_t lead;  // LeadingBytes of the key
        uint32_t index, key;
    };
    std::string_view KeyOf(const Stored& row) const;
    void SortLeads();

    std::string bytes;
    std::vector<Stored> rows;
    // Room SortByKey works in, kept between sorts.
    std::vector<Sorted> order, orderSpare;
    std::string bytesSpare;
    std::vector<Stored> rowsSpare;
    // Open addressing: the upper half of the key's hash beside its row's index + 1 (0: empty).
    std::vector<uint64_t> slots;
};
