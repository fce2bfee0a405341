#include "services/account_store.h"

#include "engine/core/database.h"
#include "services/clock.h"
#include "services/secrets.h"

namespace Services {

const char* const AccountStore::Schema = R"(
        CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, game_id INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS platforms (
            account_id TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
            game_id INTEGER NOT NULL,
            platform TEXT NOT NULL,
            user_id TEXT NOT NULL,
            linked_at INTEGER NOT NULL,
            PRIMARY KEY (game_id, platform, user_id));
        CREATE TABLE IF NOT EXISTS devices (
            account_id TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
            device_digest TEXT NOT NULL,
            first_seen_at INTEGER NOT NULL,
            PRIMARY KEY (device_digest, account_id));
    )";

AccountStore::AccountStore(Engine::Database& database, const Clock& clock)
    : database(database), clock(clock) {
    database.ExecuteScript(Schema);
}

PlatformUser AccountStore::Guest(std::int64_t gameId, const std::string& deviceId) {
    return {gameId, GuestPlatform, Sha256Hex(deviceId)};
}

std::string AccountStore::Create(const PlatformUser& user) {
    std::string accountId = RandomHex(12);
    database.Execute("INSERT INTO accounts VALUES (?, ?)", {accountId, user.GameId});
    Link(accountId, user);
    return accountId;
}

bool AccountStore::Exists(const std::string& accountId) const {
    return database.QueryFirst("SELECT 1 FROM accounts WHERE id = ?", {accountId}).has_value();
}

void AccountStore::Delete(const std::string& accountId) {
    database.Execute("DELETE FROM accounts WHERE id = ?", {accountId});
}

std::optional<AccountSince> AccountStore::Find(const PlatformUser& user) const {
    const auto row = database.QueryFirst(
        "SELECT account_id, linked_at FROM platforms WHERE game_id = ? AND platform = ? AND user_id = ?",
        {user.GameId, user.Platform, user.UserId});
    if (!row || (user.Platform == GuestPlatform && Platforms(row->Text(0)).size() > 1)) {
        return std::nullopt;
    }
    return AccountSince{row->Text(0), row->Integer(1)};
}

void AccountStore::Link(const std::string& accountId, const PlatformUser& user) {
    database.Execute("INSERT OR REPLACE INTO platforms VALUES (?, ?, ?, ?, ?)",
                     {accountId, user.GameId, user.Platform, user.UserId, clock.UnixMilliseconds()});
}

void AccountStore::Unlink(const std::string& accountId, const std::string& platform) {
    database.Execute("DELETE FROM platforms WHERE account_id = ? AND platform = ?", {accountId, platform});
}

std::vector<std::string> AccountStore::Platforms(const std::string& accountId) const {
    std::vector<std::string> platforms;
    for (const Engine::SqlRow& row : database.Query(
             "SELECT platform FROM platforms WHERE account_id = ? GROUP BY platform ORDER BY min(rowid)",
             {accountId})) {
        platforms.push_back(row.Text(0));
    }
    return platforms;
}

void AccountStore::RecordDevice(const std::string& accountId, const std::string& deviceId) {
    database.Execute("INSERT OR IGNORE INTO devices VALUES (?, ?, ?)",
                     {accountId, Sha256Hex(deviceId), clock.UnixMilliseconds()});
}

std::vector<AccountSince> AccountStore::AccountsOfDevice(std::int64_t gameId,
                                                         const std::string& deviceId) const {
    std::vector<AccountSince> accounts;
    for (const Engine::SqlRow& row :
         database.Query("SELECT id, first_seen_at FROM devices JOIN accounts ON id = account_id "
                        "WHERE device_digest = ? AND game_id = ? ORDER BY devices.rowid",
                        {Sha256Hex(deviceId), gameId})) {
        accounts.push_back({row.Text(0), row.Integer(1)});
    }
    return accounts;
}

}  // namespace Services
