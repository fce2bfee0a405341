// Accounts, the platforms they sign in with and the devices they were used on.
//
// A table that holds an account's data declares `REFERENCES accounts (id) ON DELETE CASCADE`, so that
// deleting the account deletes the data.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/database.h"

namespace Services {

class Clock;

inline constexpr const char* GuestPlatform = "SIGN_IN_WITH_GUEST";
inline constexpr const char* GooglePlatform = "SIGN_IN_WITH_GOOGLE";
inline constexpr const char* ApplePlatform = "SIGN_IN_WITH_APPLE";

// A user of a sign-in platform within one game.
struct PlatformUser {
    std::int64_t GameId = 0;
    std::string Platform;
    std::string UserId;
};

struct AccountSince {
    std::string AccountId;
    std::int64_t UnixMilliseconds = 0;
};

// Callers that read and then write hold a `Database::Transaction`.
class AccountStore {
public:
    // The tables it makes where they are missing.
    static const char* const Schema;

    AccountStore(Engine::Database& database, const Clock& clock);

    // The device id is a guest's only credential, so the store knows just its digest.
    static PlatformUser Guest(std::int64_t gameId, const std::string& deviceId);

    std::string Create(const PlatformUser& user);
    bool Exists(const std::string& accountId) const;
    void Delete(const std::string& accountId);

    // The account this user signs in to. A guest no longer reaches an account that was linked.
    std::optional<AccountSince> Find(const PlatformUser& user) const;
    // Takes the user away from any account that held it before.
    void Link(const std::string& accountId, const PlatformUser& user);
    void Unlink(const std::string& accountId, const std::string& platform);
    // Each platform once, in the order of linking.
    std::vector<std::string> Platforms(const std::string& accountId) const;

    void RecordDevice(const std::string& accountId, const std::string& deviceId);
    std::vector<AccountSince> AccountsOfDevice(std::int64_t gameId, const std::string& deviceId) const;

private:
    Engine::Database& database;
    const Clock& clock;
};

}  // namespace Services
