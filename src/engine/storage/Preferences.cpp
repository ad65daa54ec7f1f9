/*
 * Stores int and float settings through one KeyValueFile: setters wrap the argument in a
 * StoredValue, and getters look the key up and convert what they find to the requested type.
 */
#include "engine/storage/Preferences.h"

namespace engine {
namespace {

constexpr std::int32_t kPreferencesId = 0x48425046; // "HBPF"

} // namespace

Preferences::Preferences(const std::filesystem::path& dataDir) : m_file(dataDir, kFileName, kPreferencesId) {}

int Preferences::GetInt(std::string_view key, int def) const {
    const StoredValue* value = m_file.Find(key);
    // The default goes into ToInt as well, so a key holding NaN reads as def even though HasKey is
    // true.
    return value ? ToInt(*value, def) : def;
}

void Preferences::SetInt(std::string_view key, int value) {
    m_file.Put(key, StoredValue(value));
}

float Preferences::GetFloat(std::string_view key, float def) const {
    const StoredValue* value = m_file.Find(key);
    return value ? ToFloat(*value) : def;
}

void Preferences::SetFloat(std::string_view key, float value) {
    m_file.Put(key, StoredValue(value));
}

bool Preferences::HasKey(std::string_view key) const {
    return m_file.Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
    m_file.Erase(key);
}

bool Preferences::Save() {
    return m_file.Flush();
}

} // namespace engine
