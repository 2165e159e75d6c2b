#include "platform/store/RowBuffer.h"

#include <algorithm>
#include <cstddef>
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
                    bool erase, bool unreadable) {
    Stored row{static_cast<uint32_t>(bytes.size()), static_cast<uint32_t>(key.size()), 0, 0, number, type, erase,
               unreadable};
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
    return {KeyOf(row), row.type, row.number, std::string_view(bytes).substr(row.text, row.textLength), row.erase,
            row.unreadable};
}

void RowBuffer::Clear() {
    bytes.clear();
    rows.clear();
}

// Stable: rows whose leading bytes are equal keep the order they were added in. A radix sort a
// byte at a time, as a save's hundred thousand keys sort several times faster so than by
// comparisons.
void RowBuffer::SortLeads() {
    orderSpare.resize(order.size());
    for (int shift = 0; shift < 64; shift += 8) {
        size_t starts[257] = {};
        for (const Sorted& entry : order) ++starts[((entry.lead >> shift) & 0xFF) + 1];
        if (starts[((order[0].lead >> shift) & 0xFF) + 1] == order.size()) continue;  // one byte for all
        for (size_t b = 1; b < 257; ++b) starts[b] += starts[b - 1];
        for (const Sorted& entry : order) orderSpare[starts[(entry.lead >> shift) & 0xFF]++] = entry;
        order.swap(orderSpare);
    }
}

void RowBuffer::SortByKey() {
    if (rows.empty()) return;
    order.clear();
    order.reserve(rows.size());
    for (uint32_t i = 0; i < rows.size(); ++i) order.push_back({LeadingBytes(KeyOf(rows[i])), i, rows[i].key});
    SortLeads();
    // Keys alike in their leading bytes are few; the rest of their bytes decide.
    for (size_t first = 0, last = 0; first < order.size(); first = last) {
        for (last = first + 1; last < order.size() && order[last].lead == order[first].lead;) ++last;
        if (last - first > 1)
            std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(first),
                             order.begin() + static_cast<std::ptrdiff_t>(last),
                             [&](const Sorted& a, const Sorted& b) { return KeyOf(rows[a.index]) < KeyOf(rows[b.index]); });
    }

    // Gathered into the spare buffers; the rows a few places ahead are fetched meanwhile, as
    // each one read lies somewhere else in memory.
    constexpr size_t kAhead = 16;
    bytesSpare.clear();
    bytesSpare.reserve(bytes.size());
    rowsSpare.clear();
    rowsSpare.reserve(rows.size());
    for (size_t i = 0; i < order.size(); ++i) {
        if (i + kAhead < order.size()) {
            __builtin_prefetch(&rows[order[i + kAhead].index]);
            __builtin_prefetch(bytes.data() + order[i + kAhead].key);
        }
        Stored row = rows[order[i].index];
        std::string_view key = KeyOf(row), text = std::string_view(bytes).substr(row.text, row.textLength);
        row.key = static_cast<uint32_t>(bytesSpare.size());
        bytesSpare.append(key);
        row.text = static_cast<uint32_t>(bytesSpare.size());
        bytesSpare.append(text);
        rowsSpare.push_back(row);
    }
    bytes.swap(bytesSpare);
    rows.swap(rowsSpare);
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
