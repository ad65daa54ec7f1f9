#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Owns one prepared statement. Every call hands back SQLite's result code for the caller to
/// check; nothing here logs or throws.
class SqliteStatement {
  public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    /// Replaces any statement held. Returns SQLITE_OK or the prepare error.
    int Prepare(sqlite3* db, std::string_view sql);
    /// Releases the statement; must run before the connection closes.
    void Finalize();
    bool IsPrepared() const { return m_stmt != nullptr; }

    /// Binds by 1-based index. The text must stay alive until Reset().
    int BindText(int index, std::string_view text);
    int BindInt64(int index, std::int64_t value);
    int BindDouble(int index, double value);
    int BindNull(int index);

    /// SQLITE_ROW, SQLITE_DONE or an error.
    int Step();
    /// Makes the statement ready to run again. Returns the error of the last Step, if any.
    int Reset();

    /// Column readers, valid after Step() returned SQLITE_ROW.
    std::int64_t ColumnInt64(int column) const;
    double ColumnDouble(int column) const;
    bool ColumnIsNull(int column) const;
    std::string ColumnText(int column) const;

  private:
    sqlite3_stmt* m_stmt = nullptr;
};

/// Runs SQL without results (several statements allowed). Returns SQLite's result code.
int SqliteExec(sqlite3* db, const char* sql);

/// Runs a query whose first row's first column is an integer.
int SqliteQueryInt(sqlite3* db, std::string_view sql, std::int64_t& out);

/// Runs a query whose first row's first column is text.
int SqliteQueryText(sqlite3* db, std::string_view sql, std::string& out);

/// SQLite's message for the connection's last error, or for `rc` when there is no connection.
std::string SqliteError(sqlite3* db, int rc);

} // namespace engine
