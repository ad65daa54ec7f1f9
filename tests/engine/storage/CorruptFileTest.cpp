/*
 * Puts unreadable or foreign files where a store expects its database, opens the store, and checks
 * that the old content is moved aside intact while a fresh, working database takes its place. A
 * parameterised suite runs the same checks over a table of file makers; the single tests cover
 * preferences, name collisions and write-ahead logs. Stderr is captured around the opening because
 * the message is part of the behaviour under test.
 */
#include "StorageTestSupport.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ctime>
#include <functional>
#include <string>

namespace {

using engine::SaveStore;
using storage_test::MovedAside;
using storage_test::ReadBytes;
using storage_test::TempDir;
using storage_test::WriteBytes;

// Creates the file if it is missing and runs every statement in the string. A failed ASSERT here
// leaves only this helper, not the calling test. The connection is closed before returning, so the
// store under test later finds no other user of the file.
void RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    EXPECT_EQ(sqlite3_close(db), SQLITE_OK);
}

// A real save with enough keys to span several pages, closed cleanly.
void WriteGoodSave(const std::filesystem::path& dir) {
    // The transaction is declared after the store and so is destroyed before it, which its
    // reference to the store needs.
    SaveStore store(dir);
    SaveStore::Transaction tx(store);
    for (int i = 0; i < 400; ++i)
        store.SaveInt("upgrade.level." + std::to_string(i), i);
    store.SaveInt("gold", 777);
    ASSERT_TRUE(tx.Commit());
}

void TruncateTo(const std::filesystem::path& file, std::size_t size) {
    // resize_file would also grow a shorter file, so this makes sure that the call really cuts
    // something off.
    ASSERT_GT(std::filesystem::file_size(file), size);
    std::filesystem::resize_file(file, size);
}

// A maker gets the directory as well as the file path because some cases first build a genuine
// store there and then damage it.
struct CorruptCase {
    const char* name;
    std::function<void(const std::filesystem::path& dir, const std::filesystem::path& file)> make;
};

// Every maker has to leave a file or directory at the given path, since the test inspects it
// before opening the store. The cases range from plain noise to valid databases that merely are
// not a save of the expected kind.
const CorruptCase kCorruptCases[] = {
    {"Garbage", [](auto&, auto& file) { WriteBytes(file, storage_test::Garbage(8192)); }},
    {"GarbageAfterSqliteMagic",
     [](auto&, auto& file) {
         // The explicit length 16 keeps the zero byte that ends the magic; without it the string
         // would stop at 15 characters. With the 4080 bytes of garbage the file is 4096 bytes
         // long.
         WriteBytes(file, std::string("SQLite format 3\0", 16) + storage_test::Garbage(4080));
     }},
    {"TruncatedInHeader",
     [](auto& dir, auto& file) {
         WriteGoodSave(dir);
         // An SQLite header takes 100 bytes, so a cut at 60 falls inside it.
         TruncateTo(file, 60);
     }},
    {"TruncatedMidway",
     [](auto& dir, auto& file) {
         WriteGoodSave(dir);
         // The header stays whole here, but the later half of the pages is gone.
         TruncateTo(file, std::filesystem::file_size(file) / 2);
     }},
    {"DamagedPage",
     [](auto& dir, auto& file) {
         WriteGoodSave(dir);
         std::string bytes = ReadBytes(file);
         const std::string junk = storage_test::Garbage(2048, 99);
         // Swaps in a block of equal length, so the file size and the header still look right and
         // only content in the middle is wrong.
         bytes.replace(bytes.size() / 2, junk.size(), junk);
         WriteBytes(file, bytes);
     }},
    {"DirectoryAtThePath",
     [](auto&, auto& file) {
         std::filesystem::create_directory(file);
         // This inner file is read again after the move, to show that the directory was taken
         // along with its contents.
         WriteBytes(file / "inside.txt", "keep me");
     }},
    {"ForeignDatabase",
     [](auto&, auto& file) { RunSql(file, "CREATE TABLE scores(name TEXT, points INT);"); }},
    {"PreferencesFileUnderTheSaveName",
     [](auto& dir, auto& file) {
         {
             // The extra scope closes the preferences before their file is renamed; renaming an
             // SQLite file that is still open could separate it from its side files.
             engine::Preferences prefs(dir);
             prefs.SetInt("gold", 5);
         }
         std::filesystem::rename(dir / "Preferences.db", file);
     }},
    {"OurIdButWrongTableShape",
     [](auto&, auto& file) {
         // The application id and version are set as well, so this file can be told apart only by
         // the columns of its table.
         RunSql(file, "CREATE TABLE kv(a, b); PRAGMA application_id = 1212306262; PRAGMA user_version = 1;");
     }},
    {"NewerSchemaVersion",
     [](auto&, auto& file) {
         // Here the table has key, type and value columns but the version is 2, not 1 as in the
         // case above. A file from a later schema is moved aside rather than read.
         RunSql(file, "CREATE TABLE kv(key TEXT PRIMARY KEY, type INT, value);"
                      "PRAGMA application_id = 1212306262; PRAGMA user_version = 2;");
     }},
};

class CorruptSaveFile : public ::testing::TestWithParam<CorruptCase> {
  protected:
    TempDir m_dir;
    std::filesystem::path File() const { return m_dir.Path() / "Save.db"; }
};

TEST_P(CorruptSaveFile, IsMovedAsideAndStoreStartsFromDefaults) {
    GetParam().make(m_dir.Path(), File());
    const bool wasDirectory = std::filesystem::is_directory(File());
    // Taken before the store opens, because afterwards this path holds the new database. A
    // directory has no bytes of its own to compare, so it is checked through its inner file.
    const std::string original = wasDirectory ? "" : ReadBytes(File());

    testing::internal::CaptureStderr();
    {
        SaveStore store(m_dir.Path());
        // Capture ends right after construction, so the single line counted below comes from
        // opening the store and not from later calls.
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_EQ(storage_test::CountLines(message), 1) << message;
        EXPECT_NE(message.find("unreadable"), std::string::npos) << message;
        EXPECT_NE(message.find("Save.db.corrupt-"), std::string::npos) << message;

        EXPECT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.KeyExists("gold"));
        EXPECT_EQ(store.LoadInt("gold"), 0);
        // Written to the replacement database and read back after the reopen at the end, which
        // shows that the new file really keeps data.
        store.SaveInt("gold", 12);
    }

    const auto aside = MovedAside(m_dir.Path(), "Save.db.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    if (wasDirectory)
        EXPECT_EQ(ReadBytes(aside[0] / "inside.txt"), "keep me");
    else
        EXPECT_EQ(ReadBytes(aside[0]), original); // byte for byte what we could not read

    // The fresh file is a good one: no second move, and the new value is there.
    testing::internal::CaptureStderr();
    SaveStore store(m_dir.Path());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(store.LoadInt("gold"), 12);
}

// The case name becomes part of the test name, so each must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Cases, CorruptSaveFile, ::testing::ValuesIn(kCorruptCases),
                         [](const ::testing::TestParamInfo<CorruptCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(CorruptFile, PreferencesAreMovedAsideUnderTheirOwnName) {
    TempDir dir;
    WriteBytes(dir.Path() / "Preferences.db", storage_test::Garbage(3000));
    testing::internal::CaptureStderr();
    engine::Preferences prefs(dir.Path());
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("Preferences.db.corrupt-"), std::string::npos) << message;
    EXPECT_TRUE(prefs.IsPersistent());
    EXPECT_EQ(prefs.GetInt("gold", 3), 3);
    EXPECT_EQ(MovedAside(dir.Path(), "Preferences.db.corrupt-").size(), 1u);
}

// Earlier quarantined files (same second or not) are never replaced by a new one.
TEST(CorruptFile, TakenAsideNamesGetACounter) {
    TempDir dir;
    const long long now = static_cast<long long>(std::time(nullptr));
    // Occupies the names for five consecutive seconds, so the one the store picks is taken even if
    // the clock ticks on before it opens. Each file holds its own name, which makes a replaced or
    // swapped one show up.
    for (long long t = now - 1; t <= now + 3; ++t) {
        const std::string name = "Save.db.corrupt-" + std::to_string(t);
        WriteBytes(dir.Path() / name, "older " + name);
    }
    WriteBytes(dir.Path() / "Save.db", storage_test::Garbage(5000));
    testing::internal::CaptureStderr();
    { SaveStore store(dir.Path()); }
    static_cast<void>(testing::internal::GetCapturedStderr());

    const auto aside = MovedAside(dir.Path(), "Save.db.corrupt-");
    // The five older files plus the one moved now.
    ASSERT_EQ(aside.size(), 6u);
    int fresh = 0;
    for (const auto& path : aside) {
        const std::string name = path.filename().string();
        const std::string bytes = ReadBytes(path);
        if (bytes == "older " + name) continue;
        ++fresh;
        EXPECT_EQ(bytes, storage_test::Garbage(5000));
        // If the name for second 1000 is taken, the new file ends in 1000-1.
        EXPECT_TRUE(name.ends_with("-1")) << name;
    }
    EXPECT_EQ(fresh, 1);
}

// A log left next to an unreadable file belongs to it; replaying it into the fresh file would
// resurrect pages of the old one.
TEST(CorruptFile, SideFilesTravelWithTheMovedFile) {
    TempDir dir;
    WriteBytes(dir.Path() / "Save.db", storage_test::Garbage(4096));
    WriteBytes(dir.Path() / "Save.db-wal", "old log");
    testing::internal::CaptureStderr();
    {
        SaveStore store(dir.Path());
        store.SaveInt("gold", 1);
    }
    static_cast<void>(testing::internal::GetCapturedStderr());
    const auto aside = MovedAside(dir.Path(), "Save.db.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    // SQLite looks for a log under the database name plus "-wal", so the log has to be renamed to
    // match the moved file.
    EXPECT_EQ(ReadBytes(aside[0].string() + "-wal"), "old log");
    SaveStore store(dir.Path());
    EXPECT_EQ(store.LoadInt("gold"), 1);
}

// Same for a database SQLite can open: closing it to move it aside must neither fold its log in
// nor delete it. The pair is kept exactly as found, and still opens as the database it was.
TEST(CorruptFile, ForeignDatabaseKeepsItsUnfoldedLog) {
    TempDir dir;
    const auto file = dir.Path() / "Save.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db,
                     "PRAGMA journal_mode=WAL; CREATE TABLE notes(text); INSERT INTO notes VALUES('in log');",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    // Without this setting, closing the last connection would copy the log into the main file and
    // delete it, leaving nothing to test.
    ASSERT_EQ(sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_close(db), SQLITE_OK);
    // Both copies are read after the close and before the store opens, so they show the pair
    // exactly as the store finds it.
    const std::string mainBytes = ReadBytes(file);
    const std::string logBytes = ReadBytes(dir.Path() / "Save.db-wal");
    ASSERT_FALSE(logBytes.empty());

    testing::internal::CaptureStderr();
    { SaveStore store(dir.Path()); }
    static_cast<void>(testing::internal::GetCapturedStderr());
    const auto aside = MovedAside(dir.Path(), "Save.db.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), mainBytes);
    EXPECT_EQ(ReadBytes(aside[0].string() + "-wal"), logBytes);

    // The row was only ever written to the log, so finding it proves that the moved pair still
    // works together under its new name.
    ASSERT_EQ(sqlite3_open_v2(aside[0].c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT text FROM notes", -1, &stmt, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "in log");
    EXPECT_EQ(sqlite3_finalize(stmt), SQLITE_OK);
    EXPECT_EQ(sqlite3_close(db), SQLITE_OK);
}

} // namespace
