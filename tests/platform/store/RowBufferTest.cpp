#include "platform/store/RowBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using ValueType = PreferenceStore::ValueType;

// Keys whose order is decided past their first eight bytes, or by a byte above 0x7F, or by one
// being the start of another: the cases a sort on the leading bytes alone would get wrong.
const std::vector<std::string> kAwkwardKeys = {
    "Person : Ann: Level", "Person : Ann: Parts", "Person : Ann", "Person : ", "Person ",
    "Пыльный город", "Пыльный", "Zebra", "zebra", "", "a", "ab", "abcdefgh", "abcdefghi", "abcdefgg",
    "E3B0C44298FC1C149AFBF4C8996FB924", "E3B0C44298FC1C149AFBF4C8996FB925", "E3B0C442", "\x7F", "\x80",
};

TEST(RowBufferTest, SortsByTheKeysBytesAndKeepsTheOrderOfWritesToOneKey) {
    RowBuffer held;
    // Twice over one buffer: the memory a sort leaves behind serves the next rows.
    for (int use = 0; use < 2; ++use) {
        std::vector<std::pair<std::string, int>> expected;
        // Every key twice, the second time after all the others, with the write's place as its value.
        for (int round = 0; round < 2; ++round)
            for (const std::string& key : kAwkwardKeys) {
                int place = static_cast<int>(expected.size()) + 100 * use;
                held.Add(key, ValueType::Int, place, "text of " + std::to_string(place),
                         round == 1 && key.size() % 2 == 1);
                expected.emplace_back(key, place);
            }
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });

        held.SortByKey();
        ASSERT_EQ(held.Size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            RowBuffer::Entry row = held.At(i);
            const int place = expected[i].second;
            EXPECT_EQ(row.key, expected[i].first) << i;
            EXPECT_EQ(row.number, place) << i;
            EXPECT_EQ(row.text, "text of " + std::to_string(place)) << i;
            const bool secondRound = place - 100 * use >= static_cast<int>(kAwkwardKeys.size());
            EXPECT_EQ(row.erase, secondRound && row.key.size() % 2 == 1) << i;
        }
        held.Clear();
        EXPECT_EQ(held.Size(), 0u);
    }
}

TEST(RowBufferTest, FindsEveryIndexedKeyWithItsValueAndNothingElse) {
    RowBuffer scanned;
    std::vector<std::string> keys = kAwkwardKeys;
    for (int i = 0; i < 3000; ++i) keys.push_back("Woodcutter's Hut #" + std::to_string(i) + "Level");
    for (size_t i = 0; i < keys.size(); ++i)
        scanned.Add(keys[i], i % 3 == 0 ? ValueType::String : ValueType::Int, static_cast<int64_t>(i),
                    i % 3 == 0 ? "text " + std::to_string(i) : "");
    scanned.Index();

    for (size_t i = 0; i < keys.size(); ++i) {
        std::optional<RowBuffer::Entry> found = scanned.Find(keys[i]);
        ASSERT_TRUE(found) << keys[i];
        EXPECT_EQ(found->key, keys[i]);
        EXPECT_EQ(found->number, static_cast<int64_t>(i));
        EXPECT_EQ(found->type, i % 3 == 0 ? ValueType::String : ValueType::Int);
        EXPECT_EQ(found->text, i % 3 == 0 ? "text " + std::to_string(i) : "");
    }
    for (const char* absent : {"Person : Ann: Leve", "Person : Ann: Levels", "Пыльны", "Woodcutter's Hut #3000Level",
                                      "woodcutter's Hut #1Level", "abcdefg"})
        EXPECT_FALSE(scanned.Find(absent)) << absent;
    EXPECT_FALSE(RowBuffer().Find("a")) << "an empty buffer finds nothing";
}

}  // namespace
