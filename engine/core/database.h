// One SQLite file that only its owner can read. Any thread may use it, and what is committed is on the disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/errors.h"

struct sqlite3;

namespace Engine {

using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string>;
using SqlParameters = std::initializer_list<SqlValue>;

struct SqlRow {
    std::vector<SqlValue> Columns;

    std::int64_t Integer(std::size_t column) const { return std::get<std::int64_t>(Columns.at(column)); }
    const std::string& Text(std::size_t column) const { return std::get<std::string>(Columns.at(column)); }
};

class DamagedDatabaseException : public IOException {
public:
    using IOException::IOException;
};

// Every failure is an IOException that names the file. Foreign keys are enforced.
class Database {
public:
    // Keeps other threads out while it lives, and rolls back unless it was committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        void Commit();

    private:
        Database& database;
        std::lock_guard<std::recursive_mutex> lock;
        bool committed = false;
    };

    // ":memory:" is a database without a file. A file of no bytes has lost whatever it held, since a database
    // that was ever opened has a header: it is a DamagedDatabaseException, as other damage is.
    explicit Database(std::filesystem::path file);
    ~Database();

    // Runs several statements without parameters: for schemas.
    void ExecuteScript(const char* sql);
    void Execute(const char* sql, SqlParameters parameters = {}) { Query(sql, parameters); }
    std::vector<SqlRow> Query(const char* sql, SqlParameters parameters = {});
    std::optional<SqlRow> QueryFirst(const char* sql, SqlParameters parameters = {});
    // The bytes of the text or blob in a column of the row `rowid`, found without reading them in, which a
    // query of its length would do.
    std::int64_t BytesOf(const char* table, const char* column, std::int64_t rowid);

    // Whether each table that `schema` makes, where this database has one of its name already, has the same
    // columns in the same order. A table of another shape fails every statement written for the schema.
    bool FitsSchema(const char* schema);

private:
    void Open(const std::filesystem::path& path);
    void Close();
    void Check(int status) const;

    std::filesystem::path file;
    std::recursive_mutex mutex;
    sqlite3* connection = nullptr;
};

// Moves a damaged database that is not open, with its journals, to a name of its own (SetFileAside), where
// it can still be looked at, and answers that name.
std::filesystem::path SetDamagedDatabaseAside(const std::filesystem::path& file);

}  // namespace Engine
