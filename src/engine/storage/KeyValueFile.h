#pragma once

#include "engine/storage/SqliteStatement.h"
#include "engine/storage/StoredValue.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

/// The SQLite file behind Preferences and SaveStore: table `kv(key, type, value)`, every value
/// cached in memory at open, every write sent through at once (one transaction per write, or one
/// per batch). When the file cannot be used the store keeps working in memory for the session.
/// Main thread only. Never throws.
class KeyValueFile {
  public:
    /// A store that lives only in memory, with no file and no messages (for tests and tools).
    KeyValueFile() = default;

    /// Opens or creates `dir/fileName`, creating `dir` with its parents. An unreadable file is
    /// moved aside (see FileQuarantine) and the store starts empty; an unwritable place, or a file
    /// this user may not open (left exactly where and as it is), leaves the store in memory.
    /// Either way one line on stderr says so.
    /// `applicationId` tells our files apart from other SQLite files and from each other.
    KeyValueFile(const std::filesystem::path& dir, std::string fileName, std::int32_t applicationId);
    ~KeyValueFile();
    KeyValueFile(const KeyValueFile&) = delete;
    KeyValueFile& operator=(const KeyValueFile&) = delete;

    /// The value stored under `key` (exact, case-sensitive match), or null.
    const StoredValue* Find(std::string_view key) const;
    /// Stores `value` under `key`, replacing any value of any type.
    void Put(std::string_view key, const StoredValue& value);
    /// Removes `key`; absent keys are fine.
    void Erase(std::string_view key);

    /// Starts a batch: writes until the matching EndBatch land together or not at all.
    /// Batches nest; only the outermost one commits, and any inner rollback dooms it.
    void BeginBatch();
    /// Ends a batch, committing when `commit` is true. A rollback also restores the values in
    /// memory. Returns true when the outermost batch reached the disk (inner batches: true
    /// unless already doomed).
    bool EndBatch(bool commit);

    /// Folds the write-ahead log into the main file. Returns false when running in memory.
    bool Flush();

    /// False when values live only in memory for this session.
    bool IsPersistent() const { return m_db != nullptr; }
    /// The file's path (empty for a memory-only store).
    const std::filesystem::path& Path() const { return m_path; }

  private:
    enum class OpenResult { Ok, Unwritable, Unreadable, Forbidden };

    void Open(const std::filesystem::path& dir);
    OpenResult TryOpen(std::string& reason);
    bool LoadSnapshot();
    OpenResult ValidateAndLoad(bool& isNew, std::string& reason);
    OpenResult CheckSchema(bool& isNew, std::string& reason);
    OpenResult LoadRows(std::string& reason);
    OpenResult Configure(bool isNew, std::string& reason);
    OpenResult PrepareWrites(std::string& reason);
    OpenResult Fail(int rc, std::string& reason) const;
    void CloseDb();

    void RememberForUndo(std::string_view key);
    void WriteFailed(int rc, std::string_view action);

    std::map<std::string, StoredValue, std::less<>> m_values;
    std::map<std::string, std::optional<StoredValue>, std::less<>> m_undo;
    int m_batchDepth = 0;
    bool m_batchDoomed = false;
    bool m_warnedUnknownType = false;

    std::filesystem::path m_path;
    std::string m_fileName;
    std::int32_t m_applicationId = 0;
    sqlite3* m_db = nullptr;
    SqliteStatement m_upsert;
    SqliteStatement m_delete;
};

} // namespace engine
