#include "sdk/cloud/device_copy.h"

#include <zlib.h>

#include "engine/core/log.h"

namespace Sdk {
using namespace Engine;

namespace {

constexpr const char* Schema = R"(
    CREATE TABLE IF NOT EXISTS documents (
        account TEXT NOT NULL, path TEXT NOT NULL, revision INTEGER NOT NULL,
        fields TEXT NOT NULL, checksum INTEGER NOT NULL, UNIQUE (account, path));
    CREATE TABLE IF NOT EXISTS writes (
        id INTEGER PRIMARY KEY AUTOINCREMENT, account TEXT NOT NULL, path TEXT NOT NULL,
        kind INTEGER NOT NULL, fields TEXT NOT NULL, checksum INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS refused (
        id INTEGER PRIMARY KEY, account TEXT NOT NULL, path TEXT NOT NULL,
        kind INTEGER NOT NULL, fields TEXT NOT NULL, checksum INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS last_saver (one INTEGER PRIMARY KEY CHECK (one = 1), account TEXT NOT NULL))";

// Rows of both tables are selected in this order. The number is a document's revision or a write's kind.
enum Column { AccountColumn, PathColumn, NumberColumn, FieldsColumn, ChecksumColumn, IdColumn };

constexpr const char* FileSuffixes[] = {"-shm", "-wal", ""};

// SQLite does not notice a changed byte inside a value, and a changed save must never reach the server.
std::int64_t Checksum(const std::string& account, const std::string& path, std::int64_t number,
                      const std::string& fields) {
    const std::string row = account + '\n' + path + '\n' + std::to_string(number) + '\n' + fields;
    return static_cast<std::int64_t>(crc32_z(0, reinterpret_cast<const Bytef*>(row.data()), row.size()));
}

void Apply(const DocumentWrite& write, std::optional<StoredDocument>& document) {
    if (write.Kind != DocumentWrite::Operation::Update) {
        document = StoredDocument{document ? document->Revision : 0, write.Fields};
    } else if (document && document->Fields.is_object()) {
        document->Fields.update(write.Fields);
    }
}

}  // namespace

std::optional<StoredDocument> DeviceCopy::Read(const std::string& account, const std::string& path) {
    std::optional<StoredDocument> document;
    if (const auto row =
            Open().QueryFirst("SELECT * FROM documents WHERE account = ? AND path = ?", {account, path})) {
        Json fields = ParseJson(Unseal(*row));
        document = StoredDocument{row->Integer(NumberColumn), std::move(fields)};
    }
    // A refused write still holds the newest state of its document on this device, whoever was signed in
    // when it was made.
    for (const SqlRow& row :
         Open().Query("SELECT account, path, kind, fields, checksum, id FROM writes WHERE account = ?1 AND "
                      "path = ?2 UNION ALL SELECT account, path, kind, fields, checksum, id FROM refused "
                      "WHERE path = ?2 ORDER BY id",
                      {account, path})) {
        Apply(ReadWrite(row), document);
    }
    return document;
}

void DeviceCopy::Store(const std::string& account, const std::string& path, const StoredDocument& document) {
    if (Open().QueryFirst("SELECT 1 FROM documents WHERE account = ? AND path = ? AND revision >= ?",
                          {account, path, document.Revision})) {
        return;
    }
    const std::string fields = DumpJson(document.Fields);
    Open().Execute(
        "INSERT OR REPLACE INTO documents VALUES (?, ?, ?, ?, ?)",
        {account, path, document.Revision, fields, Checksum(account, path, document.Revision, fields)});
    // A replaced row gets a new rowid, so that is the order of storing. The newest document always stays, and
    // so does one that queued writes build on.
    Open().Execute(R"(
        DELETE FROM documents
        WHERE rowid IN (SELECT rowid FROM (SELECT rowid, sum(length(fields)) OVER (ORDER BY rowid DESC) AS total
                                           FROM documents) WHERE total > ?)
          AND rowid < (SELECT max(rowid) FROM documents) AND path NOT IN (SELECT path FROM writes)
          AND path NOT IN (SELECT path FROM refused))",
                   {CacheSizeBytes});
}

std::optional<std::pair<std::string, StoredDocument>> DeviceCopy::ReadLastUsers(
    const std::string& collection) {
    // The queue may still hold the writes of an account that the services lost, older than what the
    // accounts after it saved, so the account that saved last is kept apart. Files from before it was kept,
    // and a record of it that names no game here, fall back on the queue, then on the stored documents.
    const std::optional<SqlRow> candidates[] = {
        Open().QueryFirst("SELECT account FROM last_saver"),
        Open().QueryFirst(
            "SELECT account FROM (SELECT account, path, id FROM writes UNION ALL SELECT account, "
            "path, id FROM refused) WHERE path = ?1 || '/' || account ORDER BY id DESC LIMIT 1",
            {collection}),
        Open().QueryFirst(
            "SELECT account FROM documents WHERE path = ?1 || '/' || account ORDER BY rowid DESC LIMIT 1",
            {collection}),
    };
    for (const std::optional<SqlRow>& last : candidates) {
        if (!last || !std::holds_alternative<std::string>(last->Columns.at(0))) continue;
        const std::string& account = last->Text(0);
        std::optional<StoredDocument> document = Read(account, collection + "/" + account);
        if (document && document->Fields.is_object()) return std::pair{account, std::move(*document)};
    }
    return std::nullopt;
}

void DeviceCopy::Enqueue(const std::string& account, const DocumentWrite& write) {
    const auto kind = static_cast<std::int64_t>(write.Kind);
    const std::string fields = DumpJson(write.Fields);
    Database::Transaction transaction(Open());
    Open().Execute("INSERT INTO writes VALUES (NULL, ?, ?, ?, ?, ?)",
                   {account, write.Path, kind, fields, Checksum(account, write.Path, kind, fields)});
    // Only a write of the account's own document, named after it, says whose game the device holds: a new
    // account writes other documents before its game.
    if (write.Path.ends_with("/" + account))
        Open().Execute("INSERT OR REPLACE INTO last_saver VALUES (1, ?)", {account});
    transaction.Commit();
}

std::optional<DocumentWrite> DeviceCopy::OldestWrite(const std::string& account) {
    const auto row = Open().QueryFirst(
        "SELECT account, path, kind, fields, checksum, id FROM writes WHERE account = ? ORDER BY id LIMIT 1",
        {account});
    if (!row) return std::nullopt;
    return ReadWrite(*row);
}

void DeviceCopy::Settle(const std::string& account, const DocumentWrite& write,
                        const std::optional<StoredDocument>& result) {
    Database::Transaction transaction(Open());
    Open().Execute("DELETE FROM writes WHERE id = ?", {write.Id});
    if (result) Store(account, write.Path, *result);
    // What the server took holds all that the refused writes before it held, whoever was signed in for them.
    Open().Execute("DELETE FROM refused WHERE path = ? AND id < ?", {write.Path, write.Id});
    transaction.Commit();
}

void DeviceCopy::Refuse(const std::string& account, const DocumentWrite& write) {
    Database::Transaction transaction(Open());
    Open().Execute("INSERT INTO refused SELECT * FROM writes WHERE id = ? AND account = ?",
                   {write.Id, account});
    Open().Execute("DELETE FROM writes WHERE id = ?", {write.Id});
    transaction.Commit();
}

void DeviceCopy::Erase() {
    database.reset();
    for (const char* suffix : FileSuffixes) std::filesystem::remove(file.string() + suffix);
}

Database& DeviceCopy::Open() {
    if (database) return *database;
    std::unique_ptr<Database> opened;
    try {
        opened = std::make_unique<Database>(file);
        Verify(*opened);
    } catch (const DamagedDatabaseException& error) {
        opened.reset();
        SetAside(error.Message());
        opened = std::make_unique<Database>(file);
    }
    Database::Transaction transaction(*opened);
    opened->ExecuteScript(Schema);
    transaction.Commit();
    database = std::move(opened);
    return *database;
}

void DeviceCopy::Verify(Database& opened) const {
    if (opened.Query("PRAGMA integrity_check").at(0).Text(0) != "ok")
        throw DamagedDatabaseException(file.string() + ": its pages do not fit together");
    if (!opened.QueryFirst("SELECT 1 FROM sqlite_master")) return;

    // A file from before refused writes and the last account were kept has no tables for them yet.
    const auto has = [&](const char* table) {
        return opened.QueryFirst("SELECT 1 FROM sqlite_master WHERE name = ?", {table}).has_value();
    };
    const bool hasRefused = has("refused");
    if (!has("documents") || !has("writes") || !opened.FitsSchema(Schema)) {
        throw DamagedDatabaseException(file.string() + ": its tables are not the expected ones");
    }
    const std::string rows =
        std::string(
            "SELECT * FROM documents UNION ALL SELECT account, path, kind, fields, checksum FROM writes") +
        (hasRefused ? " UNION ALL SELECT account, path, kind, fields, checksum FROM refused" : "");
    for (const SqlRow& row : opened.Query(rows.c_str())) Unseal(row);
}

void DeviceCopy::SetAside(const std::string& reason) {
    const std::string kept = SetDamagedDatabaseAside(file).string();
    Log::Error("The device copy of the cloud save is damaged (" + reason + "). It was moved to " + kept +
               ", and the server's copy is used.");
}

const std::string& DeviceCopy::Unseal(const SqlRow& row) const {
    try {
        const std::string& fields = row.Text(FieldsColumn);
        if (Checksum(row.Text(AccountColumn), row.Text(PathColumn), row.Integer(NumberColumn), fields) ==
            row.Integer(ChecksumColumn))
            return fields;
    } catch (const std::bad_variant_access&) {
        // A value of another type is damage too.
    }
    throw DamagedDatabaseException(file.string() + ": a record does not match its checksum");
}

DocumentWrite DeviceCopy::ReadWrite(const SqlRow& row) const {
    Json fields = ParseJson(Unseal(row));
    return {static_cast<DocumentWrite::Operation>(row.Integer(NumberColumn)), row.Text(PathColumn),
            std::move(fields), row.Integer(IdColumn)};
}

}  // namespace Sdk
