/*
 * Wraps SQLite's prepared statement calls in an owning class and builds one-shot queries on top of
 * it. A statement goes through Prepare, binding, Step and the column readers, then Reset to run
 * again or Finalize to release it. The query helpers use a local statement, so it is finalized on
 * every return path.
 */
#include "engine/storage/SqliteStatement.h"

#include <sqlite3.h>

namespace engine {

SqliteStatement::~SqliteStatement() {
    Finalize();
}

int SqliteStatement::Prepare(sqlite3* db, std::string_view sql) {
    // Prepare overwrites m_stmt, so a statement still held has to be released first or it would
    // leak and keep the connection busy.
    Finalize();
    // The explicit length means sql needs no terminating zero. The null tail pointer drops
    // anything after the first statement.
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK) Finalize();
    return rc;
}

void SqliteStatement::Finalize() {
    // finalize repeats the last step's error, which the caller already saw from Step().
    if (m_stmt != nullptr) static_cast<void>(sqlite3_finalize(m_stmt));
    m_stmt = nullptr;
}

int SqliteStatement::BindText(int index, std::string_view text) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying the text, which is why the
    // caller's buffer has to outlive the run.
    return sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

int SqliteStatement::BindInt64(int index, std::int64_t value) {
    return sqlite3_bind_int64(m_stmt, index, value);
}

int SqliteStatement::BindDouble(int index, double value) {
    return sqlite3_bind_double(m_stmt, index, value);
}

int SqliteStatement::BindNull(int index) {
    return sqlite3_bind_null(m_stmt, index);
}

int SqliteStatement::Step() {
    return sqlite3_step(m_stmt);
}

int SqliteStatement::Reset() {
    // Bindings survive a reset, so a parameter that is not bound again keeps its previous value.
    return sqlite3_reset(m_stmt);
}

std::int64_t SqliteStatement::ColumnInt64(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}

double SqliteStatement::ColumnDouble(int column) const {
    return sqlite3_column_double(m_stmt, column);
}

bool SqliteStatement::ColumnIsNull(int column) const {
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

std::string SqliteStatement::ColumnText(int column) const {
    const unsigned char* text = sqlite3_column_text(m_stmt, column);
    // SQL NULL becomes an empty string; ColumnIsNull, asked before this call, tells the two apart.
    if (text == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, column)));
}

int SqliteExec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

namespace {

// Steps to the first row; the statement is left on it for the caller to read.
int StepFirstRow(SqliteStatement& stmt, sqlite3* db, std::string_view sql) {
    int rc = stmt.Prepare(db, sql);
    if (rc != SQLITE_OK) return rc;
    rc = stmt.Step();
    // A query without rows is reported as SQLITE_EMPTY, so the callers' SQLITE_OK test leaves out
    // untouched.
    if (rc == SQLITE_DONE) return SQLITE_EMPTY;
    return rc == SQLITE_ROW ? SQLITE_OK : rc;
}

} // namespace

int SqliteQueryInt(sqlite3* db, std::string_view sql, std::int64_t& out) {
    SqliteStatement stmt;
    const int rc = StepFirstRow(stmt, db, sql);
    if (rc == SQLITE_OK) out = stmt.ColumnInt64(0);
    return rc;
}

int SqliteQueryText(sqlite3* db, std::string_view sql, std::string& out) {
    SqliteStatement stmt;
    const int rc = StepFirstRow(stmt, db, sql);
    if (rc == SQLITE_OK) out = stmt.ColumnText(0);
    return rc;
}

std::string SqliteError(sqlite3* db, int rc) {
    // The connection's message has detail ("no such table: kv") but only while it is about rc.
    if (db != nullptr && (sqlite3_extended_errcode(db) == rc || sqlite3_errcode(db) == rc))
        return sqlite3_errmsg(db);
    return sqlite3_errstr(rc);
}

} // namespace engine
