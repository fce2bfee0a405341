/*
 * Runs SQL on one SQLite connection behind a recursive mutex. Query prepares, binds, steps and
 * copies the rows out, and Check turns a failed status into the exception that fits it. A
 * Transaction holds the mutex from BEGIN until it is destroyed, while its own thread can lock it
 * again for each query. Opening a file that does not exist builds it under a draft name first and
 * then opens it under its own.
 */
#include "engine/core/database.h"

#include "engine/core/file_faults.h"
#include "engine/core/files.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace Engine {
namespace {

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *number);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_STATIC means that SQLite does not copy the text, so the parameter must outlive
        // the statement. It does, as Query finalizes the statement before it returns to the caller
        // who holds the list.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

SqlValue ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return nullptr;
        case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
        default:
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // The length is asked for after the text, since fetching the text may convert the
            // value and change its size. Taking the length from SQLite also keeps zero bytes
            // inside the value.
            return std::string(text, text + sqlite3_column_bytes(statement, column));
    }
}

}  // namespace

Database::Transaction::Transaction(Database& database) : database(database), lock(database.mutex) {
    // IMMEDIATE takes the write lock now, so a rival writer on another connection is met here and
    // not halfway through the work.
    database.Execute("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    if (!committed) {
        // Also reached when Commit threw, as the flag is set only after COMMIT succeeds. It
        // bypasses Execute because a destructor must not throw.
        sqlite3_exec(database.connection, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Database::Transaction::Commit() {
    database.Execute("COMMIT");
    committed = true;
}

Database::Database(std::filesystem::path path) : file(std::move(path)) {
    namespace fs = std::filesystem;
    std::error_code unknown;
    // Links are not followed, so a link counts as present even when its target is missing, and no
    // draft is put in its place.
    const fs::file_status status = fs::symlink_status(file, unknown);
    if (file != ":memory:" && fs::is_regular_file(status) && fs::file_size(file, unknown) == 0)
        throw DamagedDatabaseException(file.string() + ": it is empty");
    // SQLite makes a new file empty and writes its header later. A new one is made under a draft name and
    // takes its own once it has its header, so that an empty file is never one whose making was stopped.
    if (file != ":memory:" && status.type() == fs::file_type::not_found) {
        const fs::path draft = DraftOf(file);
        try {
            Open(draft);
            // Closing the last connection moves the write-ahead log into the main file, so that
            // the draft is complete as one file before it is renamed.
            Close();
            PutDraftInPlace(draft, file);
        } catch (...) {
            Close();
            for (const char* suffix : {"", "-wal", "-shm", "-journal"})
                fs::remove(draft.string() + suffix, unknown);
            throw;
        }
    }
    try {
        Open(file);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the connection has to be
        // closed here.
        Close();
        throw;
    }
}

void Database::Open(const std::filesystem::path& path) {
    Check(sqlite3_open(path.c_str(), &connection));
    using std::filesystem::perms;
    // Done before WAL mode is set, because SQLite gives the files it makes beside the database the
    // same permissions.
    if (path != ":memory:") std::filesystem::permissions(path, perms::owner_read | perms::owner_write);
    sqlite3_busy_timeout(connection, 5000);
    // SQLite remembers WAL mode in the file, but foreign keys are a setting of the connection and
    // must be turned on at each opening.
    ExecuteScript("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON;");
}

void Database::Close() {
    sqlite3_close(connection);
    // Makes a second Close harmless, since SQLite ignores a null handle. That happens when the
    // draft is closed but cannot be put in place.
    connection = nullptr;
}

Database::~Database() {
    sqlite3_close(connection);
}

void Database::ExecuteScript(const char* sql) {
    const std::lock_guard lock(mutex);
    Check(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

std::vector<SqlRow> Database::Query(const char* sql, SqlParameters parameters) {
    const std::lock_guard lock(mutex);
    sqlite3_stmt* statement = nullptr;
    // Only the first statement of the text is compiled; several need ExecuteScript.
    Check(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const SqlValue& parameter : parameters) {
        // SQLite numbers parameters from 1, but columns from 0.
        Check(Bind(statement, ++index, parameter));
    }

    std::vector<SqlRow> rows;
    int status = 0;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        SqlRow& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.Columns.push_back(ReadColumn(statement, column));
        }
    }
    // The loop ends on SQLITE_DONE or on an error. An error throws here, and the rows read so far
    // are dropped.
    Check(status);
    return rows;
}

std::optional<SqlRow> Database::QueryFirst(const char* sql, SqlParameters parameters) {
    std::vector<SqlRow> rows = Query(sql, parameters);
    if (rows.empty()) {
        return std::nullopt;
    }
    return std::move(rows.front());
}

std::int64_t Database::BytesOf(const char* table, const char* column, std::int64_t rowid) {
    const std::lock_guard lock(mutex);
    sqlite3_blob* blob = nullptr;
    const int status = sqlite3_blob_open(connection, "main", table, column, rowid, 0, &blob);
    const std::unique_ptr<sqlite3_blob, decltype(&sqlite3_blob_close)> closer(blob, sqlite3_blob_close);
    Check(status);
    return sqlite3_blob_bytes(blob);
}

bool Database::FitsSchema(const char* schema) {
    Database fresh(":memory:");
    fresh.ExecuteScript(schema);
    constexpr const char* Columns =
        "SELECT group_concat(name || ' ' || type || ' ' || \"notnull\" || ' ' || pk) FROM "
        "pragma_table_info(?)";
    const auto columnsOf = [&](Database& database, const std::string& table) {
        // A table with "id INTEGER PRIMARY KEY, name TEXT NOT NULL" gives "id INTEGER 0 1,name
        // TEXT 1 0". A missing table gives one row holding null, not zero rows, so the dereference
        // holds and the loop below can skip that table.
        return database.QueryFirst(Columns, {table})->Columns.at(0);
    };
    for (const SqlRow& table : fresh.Query("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        const SqlValue held = columnsOf(*this, table.Text(0));
        if (held != SqlValue(nullptr) && held != columnsOf(fresh, table.Text(0))) return false;
    }
    return true;
}

std::filesystem::path SetDamagedDatabaseAside(const std::filesystem::path& file) {
    return SetFileAside(file, {"-shm", "-wal", "-journal"});
}

void Database::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    std::string message = fmt::format("{}: {}", file.string(), sqlite3_errmsg(connection));
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) throw DamagedDatabaseException(message);
    // SQLite's own words leave open whether the database or the disk is full.
    constexpr const char* NoSpace = "; there is no space left on its disk";
    // The low byte of a status is its primary code: the extended code 778 for a failed write, for
    // instance, reduces to 10, SQLITE_IOERR.
    if ((status & 0xff) == SQLITE_FULL) throw DiskFullException(file.string(), message + NoSpace);
    // Growing the shared memory or a sync may meet the full disk too, which SQLite calls an I/O error.
    const int reason = sqlite3_system_errno(connection);
    if ((status & 0xff) == SQLITE_IOERR && (reason == ENOSPC || reason == EDQUOT))
        throw DiskFullException(file.string(),
                                fmt::format("{} ({}){}", message, std::strerror(reason), NoSpace));
    // Comes after the test for a full disk, which would otherwise be reported as a fault of the
    // file. What is left, such as a broken constraint or bad SQL, becomes a plain IOException.
    if (const int kind = status & 0xff;
        kind == SQLITE_CANTOPEN || kind == SQLITE_IOERR || kind == SQLITE_PERM || kind == SQLITE_READONLY)
        throw FileFaultException(file, message);
    throw IOException(message);
}

}  // namespace Engine
