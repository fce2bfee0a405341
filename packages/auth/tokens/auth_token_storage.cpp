#include "packages/auth/tokens/auth_token_storage.h"

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/host/preferences.h"
#include "engine/scene/frame_loop.h"
#include "packages/auth/auth_klog.h"
#include "sdk/device/keystore.h"

namespace Korvin::Auth {

using namespace Engine;

namespace {

std::map<std::string, std::shared_ptr<AuthTokenStorage>> instances;
std::shared_ptr<AuthTokenStorage> lastCreated;

}  // namespace

// The storages serve the application's run.
std::shared_ptr<AuthTokenStorage> AuthTokenStorage::Create(const std::string& storageKeySuffix) {
    static const Subscription forgetting = FrameLoop::Stopped().Subscribe([] {
        instances.clear();
        lastCreated = nullptr;
    });
    lastCreated.reset(new AuthTokenStorage(storageKeySuffix));
    return instances[storageKeySuffix] = lastCreated;
}

const std::map<std::string, std::shared_ptr<AuthTokenStorage>>& AuthTokenStorage::InstanceDict() {
    return instances;
}

std::shared_ptr<AuthTokenStorage> AuthTokenStorage::LastCreatedInstance() {
    return lastCreated ? lastCreated : Create("");
}

AuthTokenStorage::AuthTokenStorage(const std::string& storageKeySuffix)
    : storageKey(Trim(DefaultStorageKey + storageKeySuffix)) {
    AuthKLog::Verbose("storageKey: " + storageKey);
    try {
        Load();
    } catch (const JsonException&) {
        // The parser's own message quotes the text.
        AuthKLog::Verbose("The stored tokens are not the expected JSON.");
    } catch (const std::exception& error) {
        AuthKLog::Verbose(error.what());
    }
}

void AuthTokenStorage::Load() {
    const std::string record = Preferences::GetString(storageKey);
    if (record.empty()) return;
    const bool isFromBeforeProtection = Trim(record).starts_with('{');
    if (isFromBeforeProtection) return Persist(FromJsonText<AuthToken>(record));
    Set(FromJsonText<AuthToken>(Sdk::Keystore::Unprotect(storageKey, record)));
}

AuthToken AuthTokenStorage::Get() const {
    const std::lock_guard lock(mutex);
    return authToken;
}

Task<> AuthTokenStorage::SaveAsync(AuthToken token) {
    ++generation;
    co_return Persist(token);
}

Task<> AuthTokenStorage::ClearAsync() {
    co_return Clear();
}

void AuthTokenStorage::Clear() {
    ++generation;
    Set({});
    if (!Preferences::HasKey(storageKey)) return;
    Preferences::DeleteKey(storageKey);
    Preferences::Save();
}

bool AuthTokenStorage::TrySaveReissued(const AuthToken& token, std::uint64_t requestGeneration) {
    if (requestGeneration != generation) {
        AuthKLog::Debug("The account changed during a reissue. Its answer is dropped.");
        return false;
    }
    Persist(token);
    return true;
}

void AuthTokenStorage::Set(const AuthToken& token) {
    const std::lock_guard lock(mutex);
    authToken = token;
}

void AuthTokenStorage::Persist(const AuthToken& token) {
    Set(token);
    Preferences::SetString(storageKey, Sdk::Keystore::Protect(storageKey, ToJsonText(token)));
    Preferences::Save();
}

}  // namespace Korvin::Auth
