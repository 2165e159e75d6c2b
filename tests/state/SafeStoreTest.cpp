/*
 * Checks the protected key-value layer that sits on the plain preference store. A value is written
 * as two entries, both under hashed names: the number xored with a salt, and a hash of the number
 * under the name with a leading underscore. Reads recompute the check and fall back to the
 * caller's default when the two disagree, so the tests reach below the layer through prefs() to
 * inspect or alter single entries.
 */
#include "state/SafeStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

#include "platform/store/PreferenceStore.h"
#include "state/StoreOpening.h"
#include "tests/support/TempDir.h"

namespace {

class SafeStoreTest : public ::testing::Test {
protected:
    // A fatal failure here makes the test body be skipped, so no test runs against a closed store.
    void SetUp() override { ASSERT_TRUE(Global::OpenStore(dir.path).opened); }
    void TearDown() override { Global::CloseStore(); }
    PreferenceStore& prefs() { return Global::Preferences(); }
    TempDir dir;
};

TEST(SafeStoreHash, StringHashIsUpperCaseSha256OfTheUtf8Bytes) {
    EXPECT_EQ(SafeStore::StringHash("abc"),
              "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    EXPECT_EQ(SafeStore::StringHash(""), "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
    EXPECT_EQ(SafeStore::StringHash("\xD0\x96").size(), 64u);  // Cyrillic hashes its UTF-8 bytes
    EXPECT_NE(SafeStore::StringHash("Inhabitants"), SafeStore::StringHash("_Inhabitants"));
}

// An arithmetic shift keeps the sign: -1 shifted stays -1, and xored with itself gives 0. A
// logical shift would give another result for negative input.
TEST(SafeStoreHash, IntHashMixesWithArithmeticShifts) {
    EXPECT_EQ(SafeStore::IntHash(0), 0);
    if (SafeStore::M != 0x045D9F3B) GTEST_SKIP() << "worked examples are for the default M";
    struct Case {
        int32_t x, hash;
    };
    for (Case c : {Case{1, 824515495}, Case{-1, 0}, Case{123456, 1684143789},
                   Case{std::numeric_limits<int32_t>::min(), 367071607},
                   Case{std::numeric_limits<int32_t>::max(), 367071607}})
        EXPECT_EQ(SafeStore::IntHash(c.x), c.hash) << c.x;
}

TEST_F(SafeStoreTest, ValuesRoundTripThroughTwoHashedEntries) {
    for (int32_t value :
         {0, 7, -7, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
        SafeStore::SetInt("Inhabitants", value);
        // The default 99 is none of the stored values, so a read that fell back would show.
        EXPECT_EQ(SafeStore::GetInt("Inhabitants", 99), value);
        EXPECT_TRUE(SafeStore::HasKey("Inhabitants"));
        EXPECT_EQ(prefs().GetInt(SafeStore::StringHash("Inhabitants")), value ^ SafeStore::salt);
        EXPECT_EQ(prefs().GetInt(SafeStore::StringHash("_Inhabitants")), SafeStore::IntHash(value));
    }
    EXPECT_FALSE(prefs().HasKey("Inhabitants"));
    // Compared by bits, because -0.0f == 0.0f would hide a lost sign.
    for (float value : {0.1f, -0.0f, 12.9f, std::numeric_limits<float>::denorm_min()}) {
        SafeStore::SetFloat("SawmillTime", value);
        EXPECT_EQ(std::bit_cast<uint32_t>(SafeStore::GetFloat("SawmillTime")),
                  std::bit_cast<uint32_t>(value));
    }
}

TEST_F(SafeStoreTest, AnEditedOrMissingEntryReadsAsTheDefault) {
    struct Case {
        const char* what;
        void (*edit)(PreferenceStore&);
    };
    // Each edit breaks one half of the pair. In the first, the value decodes to 1000 while the
    // check still belongs to 6.
    const Case cases[] = {
        {"value edited",
         [](PreferenceStore& p) { p.SetInt(SafeStore::StringHash("Horses"), 1000 ^ SafeStore::salt); }},
        {"check edited", [](PreferenceStore& p) { p.SetInt(SafeStore::StringHash("_Horses"), 1); }},
        {"check missing", [](PreferenceStore& p) { p.DeleteKey(SafeStore::StringHash("_Horses")); }},
        {"value missing", [](PreferenceStore& p) { p.DeleteKey(SafeStore::StringHash("Horses")); }},
        {"value of another type",
         [](PreferenceStore& p) { p.SetString(SafeStore::StringHash("Horses"), "6"); }},
    };
    for (const Case& c : cases) {
        // Writes both entries anew, so one case's damage does not reach the next.
        SafeStore::SetInt("Horses", 6);
        c.edit(prefs());
        EXPECT_EQ(SafeStore::GetInt("Horses", -3), -3) << c.what;
        EXPECT_EQ(SafeStore::GetFloat("Horses", 2.5f), 2.5f) << c.what;
        EXPECT_FALSE(SafeStore::HasKey("Horses")) << c.what;
    }
    // A missing check entry reads as 0, which is the check of 0 itself.
    SafeStore::SetInt("Horses", 0);
    prefs().DeleteKey(SafeStore::StringHash("_Horses"));
    EXPECT_TRUE(SafeStore::HasKey("Horses"));
}

TEST_F(SafeStoreTest, DeleteKeyRemovesBothEntries) {
    // Both halves must go.
    SafeStore::SetInt("Carts", 3);
    SafeStore::DeleteKey("Carts");
    EXPECT_FALSE(prefs().HasKey(SafeStore::StringHash("Carts")));
    EXPECT_FALSE(prefs().HasKey(SafeStore::StringHash("_Carts")));
    EXPECT_EQ(SafeStore::GetInt("Carts"), 0);
}

}  // namespace
