/*
 * Exercises a typed key-value store backed by a file, first for single values and then for
 * batches. The usual path is to write in an inner scope, let the store close there, reopen the
 * same directory and read, so that results come from disk. The batch tests also compare what the
 * writing store sees with what a second store on the same directory sees. A final test covers a
 * store without a file.
 */
#include "StorageTestSupport.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

using engine::SaveStore;
using storage_test::TempDir;

constexpr float kInf = std::numeric_limits<float>::infinity();

class SaveStoreTest : public ::testing::Test {
  protected:
    TempDir m_dir;
};

TEST_F(SaveStoreTest, EveryTypeSurvivesCloseAndReopen) {
    // Values that a detour through text or a careless conversion could lose: the sign of zero, a
    // subnormal, the largest finite float and both infinities.
    const float floats[] = {3.25f, -0.0f, 1e-42f /* subnormal */, std::numeric_limits<float>::max(),
                            -kInf, kInf};
    {
        SaveStore store(m_dir.Path());
        ASSERT_TRUE(store.IsPersistent());
        store.SaveInt("max", INT_MAX);
        store.SaveInt("min", INT_MIN);
        store.SaveInt("zero", 0);
        store.SaveBool("yes", true);
        store.SaveBool("no", false);
        for (std::size_t i = 0; i < std::size(floats); ++i)
            store.SaveFloat("f" + std::to_string(i), floats[i]);
        // Kept out of the array because NaN is checked only for being NaN, not for its exact bits.
        store.SaveFloat("nan", std::numeric_limits<float>::quiet_NaN());
    }
    SaveStore store(m_dir.Path());
    EXPECT_EQ(store.LoadInt("max"), INT_MAX);
    EXPECT_EQ(store.LoadInt("min"), INT_MIN);
    EXPECT_TRUE(store.KeyExists("zero"));
    // The default 7 differs from the stored 0, so a zero mistaken for an absent key would be
    // noticed. The false read with default true below works the same way.
    EXPECT_EQ(store.LoadInt("zero", 7), 0);
    EXPECT_TRUE(store.LoadBool("yes"));
    EXPECT_FALSE(store.LoadBool("no", true));
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        // Bit patterns, so -0 and the subnormal cannot pass by comparing equal to something else.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.LoadFloat("f" + std::to_string(i))),
                  std::bit_cast<std::uint32_t>(floats[i]))
            << "float #" << i;
    }
    EXPECT_TRUE(std::isnan(store.LoadFloat("nan")));
}

TEST_F(SaveStoreTest, AbsentAndDeletedKeysReadDefaults) {
    {
        SaveStore store(m_dir.Path());
        store.SaveInt("kept", 1);
        store.SaveInt("gone", 2);
        store.DeleteKey("gone");
        // Deleting a key that does not exist must be harmless.
        store.DeleteKey("never there");
    }
    SaveStore store(m_dir.Path());
    EXPECT_TRUE(store.KeyExists("kept"));
    // A deleted key and one that never existed must be indistinguishable. Each type is read with
    // its implicit default and with an explicit one, so a default that is ignored would be
    // noticed.
    for (const char* key : {"gone", "missing"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(store.KeyExists(key));
        EXPECT_EQ(store.LoadInt(key), 0);
        EXPECT_EQ(store.LoadInt(key, -5), -5);
        EXPECT_EQ(store.LoadFloat(key), 0.0f);
        EXPECT_EQ(store.LoadFloat(key, 2.5f), 2.5f);
        EXPECT_FALSE(store.LoadBool(key));
        EXPECT_TRUE(store.LoadBool(key, true));
    }
}

TEST_F(SaveStoreTest, KeysAreExactAndCaseSensitive) {
    {
        SaveStore store(m_dir.Path());
        store.SaveInt("Gold", 1);
        store.SaveInt("gold", 2);
        // The trailing space makes this a separate key, so keys must not be trimmed. The empty
        // string below is a valid key too.
        store.SaveInt("gold ", 3);
        store.SaveInt("", 4);
        store.SaveInt("Größe", 5);
    }
    SaveStore store(m_dir.Path());
    EXPECT_EQ(store.LoadInt("Gold"), 1);
    EXPECT_EQ(store.LoadInt("gold"), 2);
    EXPECT_EQ(store.LoadInt("gold "), 3);
    EXPECT_EQ(store.LoadInt(""), 4);
    EXPECT_EQ(store.LoadInt("Größe"), 5);
    EXPECT_FALSE(store.KeyExists("GOLD"));
    // Differs only in the case of its first letter, so case must not be folded outside ASCII
    // either.
    EXPECT_FALSE(store.KeyExists("größe"));
}

TEST_F(SaveStoreTest, LaterSaveReplacesValueAndType) {
    {
        SaveStore store(m_dir.Path());
        store.SaveInt("slot", 10);
        store.SaveFloat("slot", 0.75f);
    }
    SaveStore store(m_dir.Path());
    EXPECT_EQ(store.LoadFloat("slot"), 0.75f); // an int 10 left behind would read 10
    // 0.75 rounds to 1, while truncation would give 0.
    EXPECT_EQ(store.LoadInt("slot"), 1);
}

// One stored value and what each typed read should return for it. Two boolean results are needed
// to tell a stored value from a fallback: NaN yields true with default true and false with default
// false, so it is the default that comes back.
struct ConversionCase {
    const char* name;
    std::function<void(SaveStore&)> save;
    int asInt;     // read with default 42
    float asFloat; // read with default 42 (NaN means "expect NaN")
    bool asBool;   // read with default true
    bool asBoolFalseDefault;
};

const float kNaN = std::numeric_limits<float>::quiet_NaN();

class SaveStoreConversion : public ::testing::TestWithParam<ConversionCase> {
  protected:
    TempDir m_dir;
};

// The type goes to disk with the value, so the conversions are checked after a reopen.
TEST_P(SaveStoreConversion, ConvertsAfterReopen) {
    const ConversionCase& c = GetParam();
    {
        SaveStore store(m_dir.Path());
        c.save(store);
    }
    SaveStore store(m_dir.Path());
    EXPECT_EQ(store.LoadInt("k", 42), c.asInt);
    // NaN never compares equal to itself, so EXPECT_EQ would fail even on a correct result.
    if (std::isnan(c.asFloat))
        EXPECT_TRUE(std::isnan(store.LoadFloat("k", 42.0f)));
    else
        EXPECT_EQ(store.LoadFloat("k", 42.0f), c.asFloat);
    EXPECT_EQ(store.LoadBool("k", true), c.asBool);
    EXPECT_EQ(store.LoadBool("k", false), c.asBoolFalseDefault);
}

// Floats round to the nearest integer, so 2.6 gives 3 and -2.4 gives -2. Values outside the int
// range stop at its ends: 1e20 becomes INT_MAX and minus infinity INT_MIN. A boolean is true for
// any nonzero number and is not derived from the rounded integer, so 0.25 reads as 0 but also as
// true. NaN gives the default for int and bool, yet stays NaN as a float.
INSTANTIATE_TEST_SUITE_P(
    Types, SaveStoreConversion,
    ::testing::Values(
        ConversionCase{"IntSeven", [](SaveStore& s) { s.SaveInt("k", 7); }, 7, 7.0f, true, true},
        ConversionCase{"IntZero", [](SaveStore& s) { s.SaveInt("k", 0); }, 0, 0.0f, false, false},
        ConversionCase{"IntNegative", [](SaveStore& s) { s.SaveInt("k", -3); }, -3, -3.0f, true, true},
        ConversionCase{"FloatRoundsUp", [](SaveStore& s) { s.SaveFloat("k", 2.6f); }, 3, 2.6f, true, true},
        ConversionCase{"FloatRoundsDown", [](SaveStore& s) { s.SaveFloat("k", -2.4f); }, -2, -2.4f, true,
                       true},
        ConversionCase{"FloatJustBelowInt", [](SaveStore& s) { s.SaveFloat("k", 2.9999998f); }, 3, 2.9999998f,
                       true, true},
        ConversionCase{"FloatSmall", [](SaveStore& s) { s.SaveFloat("k", 0.25f); }, 0, 0.25f, true, true},
        ConversionCase{"FloatZero", [](SaveStore& s) { s.SaveFloat("k", 0.0f); }, 0, 0.0f, false, false},
        ConversionCase{"FloatHuge", [](SaveStore& s) { s.SaveFloat("k", 1e20f); }, INT_MAX, 1e20f, true,
                       true},
        ConversionCase{"FloatMinusInf", [](SaveStore& s) { s.SaveFloat("k", -kInf); }, INT_MIN, -kInf, true,
                       true},
        ConversionCase{"FloatNaN", [](SaveStore& s) { s.SaveFloat("k", kNaN); }, 42, kNaN, true, false},
        ConversionCase{"BoolTrue", [](SaveStore& s) { s.SaveBool("k", true); }, 1, 1.0f, true, true},
        ConversionCase{"BoolFalse", [](SaveStore& s) { s.SaveBool("k", false); }, 0, 0.0f, false, false}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

// ---- batches ----

class SaveStoreTransaction : public SaveStoreTest {
  protected:
    // Each key gets a different number, so a batch that landed partly or under the wrong keys
    // cannot pass ExpectTwenty.
    static void SaveTwenty(SaveStore& store, int value) {
        for (int i = 0; i < 20; ++i)
            store.SaveInt("key" + std::to_string(i), value + i);
    }
    // The default -1 lies outside the values the tests write, so a missing key fails instead of
    // matching by chance.
    static void ExpectTwenty(const SaveStore& store, int value) {
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(store.LoadInt("key" + std::to_string(i), -1), value + i) << i;
    }
};

TEST_F(SaveStoreTransaction, CommittedBatchLandsWhole) {
    {
        SaveStore store(m_dir.Path());
        // Declared after the store, so it ends first; a transaction must not outlive the store it
        // refers to.
        SaveStore::Transaction tx(store);
        SaveTwenty(store, 100);
        ExpectTwenty(store, 100); // reads see pending writes
        EXPECT_TRUE(tx.Commit());
    }
    SaveStore store(m_dir.Path());
    ExpectTwenty(store, 100);
}

TEST_F(SaveStoreTransaction, UncommittedBatchLeavesMemoryAndDiskAsBefore) {
    SaveStore store(m_dir.Path());
    SaveTwenty(store, 0);
    store.SaveBool("flag", true);
    {
        SaveStore::Transaction tx(store);
        // The batch overwrites values, changes a type, deletes a key and adds one, so that undoing
        // each kind of change is covered.
        SaveTwenty(store, 500);
        store.SaveFloat("key3", 9.5f); // a type change must roll back too
        store.DeleteKey("flag");
        store.SaveInt("new", 1);
    } // destroyed uncommitted
    // Runs on the store that rolled back and then on a second one opened from disk, so memory and
    // file are held to the same expectations.
    auto expectOld = [](const SaveStore& s) {
        ExpectTwenty(s, 0);
        EXPECT_TRUE(s.LoadBool("flag"));
        EXPECT_FALSE(s.KeyExists("new"));
    };
    expectOld(store);
    SaveStore reopened(m_dir.Path());
    expectOld(reopened);

    SaveStore::Transaction tx(store);
    store.SaveInt("new", 2);
    // Rolling back explicitly takes effect at once, without waiting for the destructor.
    tx.Rollback();
    EXPECT_FALSE(store.KeyExists("new"));
}

// Another connection sees nothing of a batch until it commits: the writes are not landing one by
// one and being hidden by the cache.
TEST_F(SaveStoreTransaction, PendingBatchIsInvisibleOnDiskUntilCommit) {
    SaveStore writer(m_dir.Path());
    SaveTwenty(writer, 0);
    SaveStore::Transaction tx(writer);
    SaveTwenty(writer, 1000);
    {
        // Opened while the writer still has its batch pending. It must open normally and find the
        // old values from 0 on, not those from 1000 on.
        SaveStore reader(m_dir.Path());
        ASSERT_TRUE(reader.IsPersistent());
        ExpectTwenty(reader, 0);
    }
    EXPECT_TRUE(tx.Commit());
    SaveStore reader(m_dir.Path());
    ExpectTwenty(reader, 1000);
}

TEST_F(SaveStoreTransaction, AbandonedInnerBatchRollsBackTheOuterOne) {
    {
        SaveStore store(m_dir.Path());
        store.SaveInt("a", 1);
        SaveStore::Transaction outer(store);
        store.SaveInt("a", 2);
        {
            SaveStore::Transaction inner(store);
            store.SaveInt("b", 3);
        }
        // The inner batch ended without a commit, which dooms the outer one: its commit returns
        // false and "a" is back at 1 right away, before any destructor runs.
        EXPECT_FALSE(outer.Commit());
        EXPECT_EQ(store.LoadInt("a"), 1);
        EXPECT_FALSE(store.KeyExists("b"));

        // The failed outer object is still in scope, yet a new batch must be able to start and
        // succeed.
        SaveStore::Transaction outer2(store);
        {
            SaveStore::Transaction inner(store);
            store.SaveInt("b", 4);
            // With the inner batch committed, the outer commit can succeed; the reopened store
            // below confirms that "b" reached the disk.
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_TRUE(outer2.Commit());
    }
    SaveStore store(m_dir.Path());
    EXPECT_EQ(store.LoadInt("a"), 1);
    EXPECT_EQ(store.LoadInt("b"), 4);
}

TEST(SaveStoreMemory, DefaultStoreKeepsValuesWithoutAFile) {
    // A store created without a directory is a normal way to use it, so it must not print any
    // warning.
    testing::internal::CaptureStderr();
    SaveStore store;
    store.SaveInt("gold", 5);
    {
        SaveStore::Transaction tx(store);
        store.SaveInt("gold", 6);
        EXPECT_FALSE(tx.Commit()); // nothing reached a disk
    }
    // The commit returned false, but the new value stays. Here false means only that nothing was
    // persisted, unlike the doomed outer batch above, whose values were undone.
    EXPECT_EQ(store.LoadInt("gold"), 6);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(store.FilePath().empty());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
