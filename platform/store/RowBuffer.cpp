#include "platform/store/RowBuffer.h"

#include <algorithm>
#include <functional>

namespace {

// The key's first eight bytes as one big-endian number (short keys padded with zero bytes), so
// comparing two of them orders the keys as their bytes do, up to a tie.
uint64_t LeadingBytes(std::string_view key) {
    uint64_t lead = 0;
    for (size_t i = 0; i < 8; ++i)
        lead = lead << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return lead;
}

}  // namespace

void RowBuffer::Add(std::string_view key, PreferenceStore::ValueType type, int64_t number, std::string_view text,
                    bool erase) {
    Stored row{static_cast<uint32_t>(bytes.size()), static_cast<uint32_t>(key.size()), 0, 0, number, type, erase};
    bytes.append(key);
    row.text = static_cast<uint32_t>(bytes.size());
    row.textLength = static_cast<uint32_t>(text.size());
    bytes.append(text);
    rows.push_back(row);
}

std::string_view RowBuffer::KeyOf(const Stored& row) const {
    return std::string_view(bytes).substr(row.key, row.keyLength);
}

RowBuffer::Entry RowBuffer::At(size_t index) const {
    const Stored& row = rows[index];
    return {KeyOf(row), row.type, row.number, std::string_view(bytes).substr(row.text, row.textLength), row.erase};
}

void RowBuffer::Reserve(size_t rowCount, size_t byteCount) {
    rows.reserve(rowCount);
    bytes.reserve(byteCount);
}

RowBuffer RowBuffer::SortedByKey() const {
    struct Sorted {
        uint64_t lead;
        uint32_t index;
    };
    std::vector<Sorted> sorted;
    sorted.reserve(rows.size());
    for (uint32_t i = 0; i < rows.size(); ++i) sorted.push_back({LeadingBytes(KeyOf(rows[i])), i});
    // Most keys differ in their first bytes, so most comparisons never leave this small array.
    std::sort(sorted.begin(), sorted.end(), [&](const Sorted& a, const Sorted& b) {
        if (a.lead != b.lead) return a.lead < b.lead;
        int byKey = KeyOf(rows[a.index]).compare(KeyOf(rows[b.index]));
        return byKey != 0 ? byKey < 0 : a.index < b.index;
    });
    RowBuffer inOrder;
    inOrder.Reserve(rows.size(), bytes.size());
    for (const Sorted& entry : sorted) {
        Entry row = At(entry.index);
        inOrder.Add(row.key, row.type, row.number, row.text, row.erase);
    }
    return inOrder;
}

void RowBuffer::Index() {
    size_t size = 16;
    while (size < 2 * rows.size()) size *= 2;
    slots.assign(size, 0);
    for (uint32_t i = 0; i < rows.size(); ++i) {
        uint64_t hash = std::hash<std::string_view>{}(KeyOf(rows[i]));
        size_t slot = hash & (size - 1);
        while (slots[slot] != 0) slot = (slot + 1) & (size - 1);
        slots[slot] = (hash & 0xFFFFFFFF00000000u) | (i + 1u);
    }
}

std::optional<RowBuffer::Entry> RowBuffer::Find(std::string_view key) const {
    if (slots.empty()) return std::nullopt;
    uint64_t hash = std::hash<std::string_view>{}(key);
    for (size_t slot = hash & (slots.size() - 1); slots[slot] != 0; slot = (slot + 1) & (slots.size() - 1)) {
        uint64_t held = slots[slot];
        if ((held ^ hash) >> 32 != 0) continue;
        uint32_t index = static_cast<uint32_t>(held) - 1;
        if (KeyOf(rows[index]) == key) return At(index);
    }
    return std::nullopt;
}
