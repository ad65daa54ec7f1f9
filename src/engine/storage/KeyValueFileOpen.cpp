// Opening a KeyValueFile: deciding whether the file on disk is ours and intact before anything
// writes to it, and what to do when it is not.
#include "engine/storage/DataDirectory.h"
#include "engine/storage/FileAccess.h"
#include "engine/storage/FileQuarantine.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/storage/StorageLog.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <limits>
#include <sqlite3.h>
#include <system_error>

namespace engine {
namespace {

constexpr std::int64_t kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 2000;
constexpr std::uintmax_t kHeaderSize = 100;
constexpr char kSqliteMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                   'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
constexpr const char* kMemoryNote = "values are kept in memory for this session and will not be saved";

constexpr const char* kCreateSchema = "BEGIN IMMEDIATE;"
                                      "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL,"
                                      " type INTEGER NOT NULL, value) WITHOUT ROWID;"
                                      "PRAGMA user_version = 1;";

// Looks at the header ourselves first: SQLite, handed a non-database next to a leftover log,
// would adopt and then delete that log before telling us the file is no database.
std::optional<std::string> ForeignHeader(const std::filesystem::path& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size == 0) return std::nullopt; // SQLite treats an empty file as a new database
    if (size < kHeaderSize) return "file is too short to be a database";
    std::ifstream in(path, std::ios::binary);
    char magic[sizeof kSqliteMagic] = {};
    if (!in.read(magic, sizeof magic)) return std::nullopt; // let SQLite say why it cannot read
    if (std::memcmp(magic, kSqliteMagic, sizeof magic) != 0) return "file is not a database";
    return std::nullopt;
}

std::string UriEscape(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            out += '%';
            out += kHex[static_cast<unsigned char>(c) >> 4];
            out += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

bool IsUnreadableCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::optional<StoredValue> DecodeRow(const SqliteStatement& row) {
    const std::int64_t raw = row.ColumnInt64(2);
    switch (static_cast<StoredType>(row.ColumnInt64(1))) {
    case StoredType::Int:
        if (raw > INT_MAX) return StoredValue(INT_MAX);
        if (raw < INT_MIN) return StoredValue(INT_MIN);
        return StoredValue(static_cast<int>(raw));
    case StoredType::Float:
        // SQLite keeps NaN as NULL.
        if (row.ColumnIsNull(2)) return StoredValue(std::numeric_limits<float>::quiet_NaN());
        return StoredValue(static_cast<float>(row.ColumnDouble(2)));
    case StoredType::Bool:
        return StoredValue(raw != 0);
    }
    return std::nullopt;
}

} // namespace

KeyValueFile::KeyValueFile(const std::filesystem::path& dir, std::string fileName, std::int32_t applicationId)
    : m_path(dir / fileName), m_fileName(std::move(fileName)), m_applicationId(applicationId) {
    Open(dir);
}

void KeyValueFile::Open(const std::filesystem::path& dir) {
    std::string error;
    if (!DataDirectory::Create(dir, error)) {
        StorageLog("cannot create data directory " + dir.string() + " (" + error + "); " + m_fileName + ": " +
                   kMemoryNote);
        return;
    }
    // Two tries: the file as found, then a fresh one after moving an unreadable file aside.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string reason;
        const OpenResult result = TryOpen(reason);
        if (result == OpenResult::Ok) return;
        CloseDb();
        if (result == OpenResult::Forbidden) {
            // Not damage: a file we may not open is somebody's save all the same.
            StorageLog(m_path.string() + " cannot be opened (" + reason +
                       "); it is not corrupt and stays as it is, "
                       "untouched; " +
                       kMemoryNote +
                       " (give this user read and write access to it to keep playing "
                       "with it)");
            return;
        }
        if (result == OpenResult::Unwritable) {
            const bool loaded = !m_values.empty() || LoadSnapshot();
            StorageLog(m_path.string() + " cannot be written (" + reason + "); " +
                       (loaded ? "using the values found in it, " : "") + kMemoryNote);
            return;
        }
        m_values.clear();
        if (attempt == 1) {
            StorageLog(m_path.string() + " is still unreadable after a fresh start (" + reason + "); " +
                       kMemoryNote);
            return;
        }
        const std::optional<std::filesystem::path> aside = FileQuarantine::MoveAside(m_path, error);
        if (!aside) {
            StorageLog(m_path.string() + " is unreadable (" + reason + ") and could not be moved aside (" +
                       error + "); left it untouched, " + kMemoryNote);
            return;
        }
        StorageLog(m_path.string() + " is unreadable (" + reason + "); moved it to " + aside->string() +
                   " and starting from defaults");
    }
}

// Read-only directories stop SQLite from making the lock files a WAL file needs even for
// reading; an immutable open reads the main file alone (the last checkpoint) and writes nothing.
bool KeyValueFile::LoadSnapshot() {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(m_path, ec)) return false;
    const std::string uri = "file:" + UriEscape(m_path.string()) + "?immutable=1";
    const int rc = sqlite3_open_v2(uri.c_str(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    bool isNew = false;
    std::string reason;
    const bool loaded = rc == SQLITE_OK && ValidateAndLoad(isNew, reason) == OpenResult::Ok;
    CloseDb();
    if (!loaded) m_values.clear();
    return loaded && !m_values.empty();
}

KeyValueFile::OpenResult KeyValueFile::TryOpen(std::string& reason) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(m_path, ec);
    const bool existed = std::filesystem::exists(status);
    if (existed && !std::filesystem::is_regular_file(status)) {
        reason = "it is not a regular file";
        return OpenResult::Unreadable;
    }
    if (existed) {
        if (const int error = ReadOpenError(m_path); error == EACCES || error == EPERM) {
            reason = std::strerror(error);
            return OpenResult::Forbidden;
        }
    }
    if (std::optional<std::string> foreign = existed ? ForeignHeader(m_path) : std::nullopt) {
        reason = std::move(*foreign);
        return OpenResult::Unreadable;
    }
    int rc = sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        reason = SqliteError(m_db, rc);
        // A file that exists but cannot even be opened is unreadable; a missing one is unwritable.
        return existed && (rc & 0xff) == SQLITE_CANTOPEN ? OpenResult::Unreadable : OpenResult::Unwritable;
    }
    // Until the file proves to be ours, closing must not fold a log into it or delete that log.
    rc = sqlite3_extended_result_codes(m_db, 1);
    if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    if (rc == SQLITE_OK) rc = sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, reason);

    bool isNew = false;
    OpenResult result = ValidateAndLoad(isNew, reason);
    // An existing file's statements are prepared before Configure() writes the header, so a
    // table of the wrong shape is caught while the file is still as we found it.
    if (result == OpenResult::Ok && !isNew) result = PrepareWrites(reason);
    if (result != OpenResult::Ok) return result;
    if (sqlite3_db_readonly(m_db, "main") == 1) {
        reason = "the file is read-only";
        return OpenResult::Unwritable;
    }
    result = Configure(isNew, reason);
    if (result == OpenResult::Ok && isNew) result = PrepareWrites(reason);
    if (result != OpenResult::Ok) return result;
    if (rc = sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr); rc != SQLITE_OK)
        return Fail(rc, reason);
    return OpenResult::Ok;
}

// Reads only: nothing may touch a file before it is known to be ours and intact.
KeyValueFile::OpenResult KeyValueFile::ValidateAndLoad(bool& isNew, std::string& reason) {
    if (const OpenResult result = CheckSchema(isNew, reason); result != OpenResult::Ok || isNew)
        return result;
    std::string check;
    if (const int rc = SqliteQueryText(m_db, "PRAGMA quick_check(1)", check); rc != SQLITE_OK)
        return Fail(rc, reason);
    if (check != "ok") {
        reason = "integrity check failed: " + check;
        return OpenResult::Unreadable;
    }
    return LoadRows(reason);
}

KeyValueFile::OpenResult KeyValueFile::CheckSchema(bool& isNew, std::string& reason) {
    std::int64_t applicationId = 0;
    std::int64_t objectCount = 0;
    std::int64_t version = 0;
    int rc = SqliteQueryInt(m_db, "PRAGMA application_id", applicationId);
    if (rc == SQLITE_OK) rc = SqliteQueryInt(m_db, "SELECT count(*) FROM sqlite_master", objectCount);
    if (rc == SQLITE_OK) rc = SqliteQueryInt(m_db, "PRAGMA user_version", version);
    if (rc != SQLITE_OK) return Fail(rc, reason);
    if (objectCount == 0 && applicationId == 0) {
        isNew = true;
        return OpenResult::Ok;
    }
    if (applicationId != m_applicationId) {
        reason = "it is a database of another kind (application id " + std::to_string(applicationId) + ")";
        return OpenResult::Unreadable;
    }
    if (version != kSchemaVersion) {
        reason = "unknown schema version " + std::to_string(version);
        return OpenResult::Unreadable;
    }
    return OpenResult::Ok;
}

KeyValueFile::OpenResult KeyValueFile::LoadRows(std::string& reason) {
    SqliteStatement select;
    int rc = select.Prepare(m_db, "SELECT key, type, value FROM kv");
    if (rc != SQLITE_OK) {
        reason = "wrong schema: " + SqliteError(m_db, rc);
        return OpenResult::Unreadable;
    }
    int unknownRows = 0;
    while ((rc = select.Step()) == SQLITE_ROW) {
        if (std::optional<StoredValue> value = DecodeRow(select))
            m_values.insert_or_assign(select.ColumnText(0), *value);
        else
            ++unknownRows;
    }
    if (rc != SQLITE_DONE) {
        m_values.clear(); // half a file would split values that were saved together
        return Fail(rc, reason);
    }
    // Rows of a type we do not know stay on disk untouched; only this session ignores them.
    if (unknownRows > 0)
        StorageLog(m_path.string() + ": ignoring " + std::to_string(unknownRows) +
                   " value(s) of unknown type");
    return OpenResult::Ok;
}

KeyValueFile::OpenResult KeyValueFile::Configure(bool isNew, std::string& reason) {
    // WAL: a killed process leaves the last commit readable, and a commit is one append plus fsync.
    std::string journalMode;
    int rc = SqliteQueryText(m_db, "PRAGMA journal_mode = WAL", journalMode);
    if (rc == SQLITE_OK) rc = SqliteExec(m_db, "PRAGMA synchronous = FULL");
    if (rc != SQLITE_OK) return Fail(rc, reason);
    if (!isNew) return OpenResult::Ok;
    const std::string create = kCreateSchema + std::string("PRAGMA application_id = ") +
                               std::to_string(m_applicationId) + "; COMMIT;";
    rc = SqliteExec(m_db, create.c_str());
    if (rc != SQLITE_OK) {
        const OpenResult result = Fail(rc, reason);
        if (sqlite3_get_autocommit(m_db) == 0) static_cast<void>(SqliteExec(m_db, "ROLLBACK"));
        return result;
    }
    return OpenResult::Ok;
}

KeyValueFile::OpenResult KeyValueFile::PrepareWrites(std::string& reason) {
    int rc = m_upsert.Prepare(m_db, "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3)"
                                    " ON CONFLICT(key) DO UPDATE SET type = ?2, value = ?3");
    if (rc == SQLITE_OK) rc = m_delete.Prepare(m_db, "DELETE FROM kv WHERE key = ?1");
    if (rc == SQLITE_OK) return OpenResult::Ok;
    if ((rc & 0xff) != SQLITE_ERROR) return Fail(rc, reason);
    reason = "wrong schema: " + SqliteError(m_db, rc);
    return OpenResult::Unreadable;
}

KeyValueFile::OpenResult KeyValueFile::Fail(int rc, std::string& reason) const {
    reason = SqliteError(m_db, rc);
    return IsUnreadableCode(rc) ? OpenResult::Unreadable : OpenResult::Unwritable;
}

void KeyValueFile::CloseDb() {
    m_upsert.Finalize();
    m_delete.Finalize();
    if (m_db == nullptr) return;
    if (const int rc = sqlite3_close(m_db); rc != SQLITE_OK)
        StorageLog(m_path.string() + ": closing failed (" + std::string(sqlite3_errstr(rc)) + ")");
    m_db = nullptr;
}

} // namespace engine
