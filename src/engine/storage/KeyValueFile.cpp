// KeyValueFile at run time: the in-memory values, write-through and batches.
#include "engine/storage/KeyValueFile.h"

#include "engine/storage/StorageLog.h"

#include <cassert>
#include <cmath>
#include <sqlite3.h>

namespace engine {
namespace {

int BindValue(SqliteStatement& stmt, int index, const StoredValue& value) {
    if (const int* i = std::get_if<int>(&value)) return stmt.BindInt64(index, *i);
    if (const bool* b = std::get_if<bool>(&value)) return stmt.BindInt64(index, *b ? 1 : 0);
    const float f = std::get<float>(value);
    // SQLite turns a NaN into NULL anyway; saying so keeps the load side honest.
    if (std::isnan(f)) return stmt.BindNull(index);
    return stmt.BindDouble(index, f);
}

} // namespace

KeyValueFile::~KeyValueFile() {
    // A batch still open here was never committed: leave the disk as it was.
    if (m_db != nullptr && sqlite3_get_autocommit(m_db) == 0)
        if (const int rc = SqliteExec(m_db, "ROLLBACK"); rc != SQLITE_OK)
            StorageLog(m_path.string() + ": rollback on close failed (" + SqliteError(m_db, rc) + ")");
    CloseDb();
}

const StoredValue* KeyValueFile::Find(std::string_view key) const {
    const auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

void KeyValueFile::Put(std::string_view key, const StoredValue& value) {
    RememberForUndo(key);
    if (const auto it = m_values.find(key); it != m_values.end())
        it->second = value;
    else
        m_values.emplace(std::string(key), value);
    if (m_db == nullptr) return;
    int rc = m_upsert.BindText(1, key);
    if (rc == SQLITE_OK) rc = m_upsert.BindInt64(2, static_cast<int>(TypeOf(value)));
    if (rc == SQLITE_OK) rc = BindValue(m_upsert, 3, value);
    if (rc == SQLITE_OK) rc = m_upsert.Step();
    const int resetRc = m_upsert.Reset();
    if (rc == SQLITE_DONE) rc = resetRc;
    if (rc != SQLITE_OK) WriteFailed(rc, "saving " + std::string(key));
}

void KeyValueFile::Erase(std::string_view key) {
    RememberForUndo(key);
    if (const auto it = m_values.find(key); it != m_values.end()) m_values.erase(it);
    if (m_db == nullptr) return;
    int rc = m_delete.BindText(1, key);
    if (rc == SQLITE_OK) rc = m_delete.Step();
    const int resetRc = m_delete.Reset();
    if (rc == SQLITE_DONE) rc = resetRc;
    if (rc != SQLITE_OK) WriteFailed(rc, "deleting " + std::string(key));
}

void KeyValueFile::BeginBatch() {
    if (m_batchDepth++ > 0) return;
    m_batchDoomed = false;
    m_undo.clear();
    if (m_db == nullptr) return;
    // IMMEDIATE takes the write lock now, so the commit cannot fail for want of it.
    if (const int rc = SqliteExec(m_db, "BEGIN IMMEDIATE"); rc != SQLITE_OK)
        WriteFailed(rc, "starting a batch");
}

bool KeyValueFile::EndBatch(bool commit) {
    assert(m_batchDepth > 0 && "EndBatch without BeginBatch");
    if (m_batchDepth == 0) return false;
    if (!commit) m_batchDoomed = true;
    if (--m_batchDepth > 0) return !m_batchDoomed;

    if (m_batchDoomed) {
        for (auto& [key, previous] : m_undo) {
            if (previous)
                m_values.insert_or_assign(key, *previous);
            else
                m_values.erase(key);
        }
        m_undo.clear();
        if (m_db != nullptr)
            if (const int rc = SqliteExec(m_db, "ROLLBACK"); rc != SQLITE_OK) WriteFailed(rc, "rolling back");
        return false;
    }
    m_undo.clear();
    if (m_db == nullptr) return false;
    if (const int rc = SqliteExec(m_db, "COMMIT"); rc != SQLITE_OK) {
        WriteFailed(rc, "committing a batch");
        return false;
    }
    return true;
}

bool KeyValueFile::Flush() {
    if (m_db == nullptr) return false;
    if (m_batchDepth > 0) return true; // the batch's commit is the flush
    // PASSIVE never waits; a busy reader only means the log is folded in later.
    const int rc = SqliteExec(m_db, "PRAGMA wal_checkpoint(PASSIVE)");
    // Commits are already safe in the log, so a failed fold is worth a line, not giving up the file.
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY) {
        StorageLog(m_path.string() + ": checkpoint failed (" + SqliteError(m_db, rc) + ")");
        return false;
    }
    return true;
}

void KeyValueFile::RememberForUndo(std::string_view key) {
    if (m_batchDepth == 0 || m_undo.find(key) != m_undo.end()) return;
    const StoredValue* current = Find(key);
    m_undo.emplace(std::string(key), current ? std::optional<StoredValue>(*current) : std::nullopt);
}

// From here on the session runs in memory: later writes on a half-failed connection could land
// without the ones before them.
void KeyValueFile::WriteFailed(int rc, std::string_view action) {
    std::string message =
        m_path.string() + ": " + std::string(action) + " failed (" + SqliteError(m_db, rc) +
        "); the last saved values stay on disk, newer ones are kept in memory for this session";
    if (sqlite3_get_autocommit(m_db) == 0)
        if (const int rollbackRc = SqliteExec(m_db, "ROLLBACK"); rollbackRc != SQLITE_OK)
            message += " (rollback failed: " + SqliteError(m_db, rollbackRc) + ")";
    StorageLog(message);
    CloseDb();
}

} // namespace engine
