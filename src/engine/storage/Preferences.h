#pragma once

#include "engine/storage/KeyValueFile.h"

#include <filesystem>
#include <string_view>

namespace engine {

/// Small per-key settings (volume, last hero, tutorial seen), int or float, in `Preferences.db`
/// inside the data directory. Every Set is written through at once in its own transaction, so a
/// crash right after it still keeps it. Keys are exact and case-sensitive. A key holds one value:
/// setting it as float replaces an int and the other way round; reading it as the other type
/// converts (float rounds to the nearest int).
/// A Set costs one fsync (about 0.3-3 ms): set on release of a slider, not every frame.
/// Main thread only; may be used from any component call. Never throws.
class Preferences {
  public:
    static constexpr const char* kFileName = "Preferences.db";

    /// Preferences that live only in memory (game tests, tools). Prints nothing.
    Preferences() = default;
    /// Opens `dataDir/Preferences.db`, creating the directory. Falls back to memory with one line
    /// on stderr when the file cannot be used; an unreadable file is moved aside first.
    explicit Preferences(const std::filesystem::path& dataDir);

    /// The value under `key`, or `def` when the key is absent.
    int GetInt(std::string_view key, int def = 0) const;
    void SetInt(std::string_view key, int value);
    /// The value under `key`, or `def` when the key is absent. Non-finite values come back as
    /// stored (NaN as a quiet NaN).
    float GetFloat(std::string_view key, float def = 0.0f) const;
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key) const;
    /// Removes `key`; absent keys are fine.
    void DeleteKey(std::string_view key);

    /// Folds pending log pages into the file. Values are already safe without it; call it at
    /// quiet moments (pause, quit). Returns false when running in memory.
    bool Save();

    /// False when values are kept in memory only for this session.
    bool IsPersistent() const { return m_file.IsPersistent(); }
    /// The file's path (empty for memory-only preferences).
    const std::filesystem::path& FilePath() const { return m_file.Path(); }

  private:
    KeyValueFile m_file;
};

} // namespace engine
