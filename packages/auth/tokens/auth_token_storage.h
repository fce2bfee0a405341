// Keeps an account's tokens across runs, in the preferences, encrypted by the keystore. Any thread may call
// Get; the rest belongs to the main thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/task.h"
#include "packages/auth/tokens/auth_token.h"

namespace Korvin::Auth {

class AuthTokenStorage {
public:
    static constexpr const char* DefaultStorageKey = "KORVIN_AUTH_TOKEN_STORAGE_KEY";

    // Loads the record, and registers the storage under its suffix and as the last one created.
    static std::shared_ptr<AuthTokenStorage> Create(const std::string& storageKeySuffix);
    static const std::map<std::string, std::shared_ptr<AuthTokenStorage>>& InstanceDict();
    // The one that the bearer middleware uses; made with an empty suffix when there is none.
    static std::shared_ptr<AuthTokenStorage> LastCreatedInstance();

    AuthToken Get() const;
    Engine::Task<> SaveAsync(AuthToken token);
    Engine::Task<> ClearAsync();
    // ClearAsync's work, which has no wait.
    void Clear();

    // Changes with every SaveAsync and ClearAsync: with a login or a logout, but not with a reissue.
    std::uint64_t Generation() const { return generation; }
    // Saves the answer to a reissue that began in `requestGeneration`. When that is over, the answer would
    // bring back an account that the player has left: it is dropped, and the result is false.
    bool TrySaveReissued(const AuthToken& token, std::uint64_t requestGeneration);

private:
    explicit AuthTokenStorage(const std::string& storageKeySuffix);
    void Load();
    void Set(const AuthToken& token);
    void Persist(const AuthToken& token);

    const std::string storageKey;
    mutable std::mutex mutex;
    AuthToken authToken;
    std::uint64_t generation = 0;
};

}  // namespace Korvin::Auth
