#pragma once

#include "engine/storage/KeyValueFile.h"

#include <filesystem>
#include <string_view>

namespace engine {

/// The game's save: typed key-value pairs in `Save.db` inside the data directory. The type is
/// stored with the value; loading as another type converts (int, float and bool to each other,
/// float rounding to the nearest int, NaN to the default). Each Save* outside a Transaction is its
/// own transaction; inside one, all writes land together or not at all. Keys are exact and
/// case-sensitive. Main thread only; may be used from any component call. Never throws.
class SaveStore {
  public:
    static constexpr const char* kFileName = "Save.db";

    /// A save that lives only in memory (game tests, tools). Prints nothing.
    SaveStore() = default;
    /// Opens `dataDir/Save.db`, creating the directory. Falls back to memory with one line on
    /// stderr when the file cannot be used; an unreadable file is moved aside first.
    explicit SaveStore(const std::filesystem::path& dataDir);

    bool KeyExists(std::string_view key) const;
    void SaveInt(std::string_view key, int value);
    void SaveFloat(std::string_view key, float value);
    void SaveBool(std::string_view key, bool value);
    /// The value under `key` converted to the asked type, or `def` when the key is absent.
    int LoadInt(std::string_view key, int def = 0) const;
    float LoadFloat(std::string_view key, float def = 0.0f) const;
    bool LoadBool(std::string_view key, bool def = false) const;
    /// Removes `key`; absent keys are fine.
    void DeleteKey(std::string_view key);

    /// False when values are kept in memory only for this session.
    bool IsPersistent() const { return m_file.IsPersistent(); }
    /// The file's path (empty for a memory-only save).
    const std::filesystem::path& FilePath() const { return m_file.Path(); }

    /// Groups writes: everything saved through the store while it is open lands with Commit(),
    /// or not at all when it is destroyed uncommitted (the values in memory roll back too).
    /// Loads inside see the pending writes. Transactions nest; only the outermost commits, and an
    /// inner one left uncommitted makes the outer one roll back. Must not outlive its store.
    class Transaction {
      public:
        explicit Transaction(SaveStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        /// Ends the transaction. Returns true when the writes reached the disk (for a nested one:
        /// when nothing has doomed the outer one yet). Calling it twice asserts.
        bool Commit();
        /// Ends the transaction, dropping its writes. Same as destroying it uncommitted.
        void Rollback();

      private:
        KeyValueFile* m_file;
        bool m_open = true;
    };

  private:
    KeyValueFile m_file;
};

} // namespace engine
