/*
 * Wraps a KeyValueFile as a typed save, with int, float and bool converted on load. A Transaction
 * opens a batch on the same file, so ordinary Save calls made meanwhile join it until Commit,
 * Rollback or the destructor ends it.
 */
#include "engine/storage/SaveStore.h"

#include <cassert>

namespace engine {
namespace {

constexpr std::int32_t kSaveStoreId = 0x48425356; // "HBSV"

} // namespace

SaveStore::SaveStore(const std::filesystem::path& dataDir) : m_file(dataDir, kFileName, kSaveStoreId) {}

bool SaveStore::KeyExists(std::string_view key) const {
    return m_file.Find(key) != nullptr;
}

void SaveStore::SaveInt(std::string_view key, int value) {
    m_file.Put(key, StoredValue(value));
}

void SaveStore::SaveFloat(std::string_view key, float value) {
    m_file.Put(key, StoredValue(value));
}

void SaveStore::SaveBool(std::string_view key, bool value) {
    m_file.Put(key, StoredValue(value));
}

int SaveStore::LoadInt(std::string_view key, int def) const {
    const StoredValue* value = m_file.Find(key);
    return value ? ToInt(*value, def) : def;
}

float SaveStore::LoadFloat(std::string_view key, float def) const {
    const StoredValue* value = m_file.Find(key);
    return value ? ToFloat(*value) : def;
}

bool SaveStore::LoadBool(std::string_view key, bool def) const {
    const StoredValue* value = m_file.Find(key);
    return value ? ToBool(*value, def) : def;
}

void SaveStore::DeleteKey(std::string_view key) {
    m_file.Erase(key);
}

SaveStore::Transaction::Transaction(SaveStore& store) : m_file(&store.m_file) {
    m_file->BeginBatch();
}

SaveStore::Transaction::~Transaction() {
    // m_open makes sure each BeginBatch gets one EndBatch, whichever way the transaction ends.
    if (m_open) m_file->EndBatch(false);
}

bool SaveStore::Transaction::Commit() {
    assert(m_open && "Transaction committed twice");
    // With asserts compiled out, a commit after Commit or Rollback ends up here and reports false.
    if (!m_open) return false;
    // Cleared before EndBatch, so even a failed commit is not ended again by the destructor.
    m_open = false;
    return m_file->EndBatch(true);
}

void SaveStore::Transaction::Rollback() {
    if (!m_open) return;
    m_open = false;
    m_file->EndBatch(false);
}

} // namespace engine
