/*
 * Signs the cloud user in and out through the local services, and keeps the session in the
 * preferences, protected by the keystore. Sign-in and refresh both wait for an answer and hand it
 * to Store, which drops it if userChanges has moved on since the request began.
 */
#include "sdk/cloud/cloud_auth.h"

#include "engine/core/log.h"
#include "engine/host/preferences.h"
#include "sdk/device/keystore.h"
#include "sdk/service_call.h"

namespace Sdk {

using namespace Engine;

namespace {

// Names both the preference and the keystore's entry, so changing it loses the stored user.
constexpr const char* StorageKey = "Sdk.CloudAuth.User";
// What the services answer for a token that they cannot verify.
constexpr int Unauthorised = 401;

struct Session {
    std::string userId, idToken, refreshToken;
};
// These names are the members of both the services' answers and the stored text, so renaming one
// breaks reading either.
BOOST_DESCRIBE_STRUCT(Session, (), (userId, idToken, refreshToken))

class CloudAuthStandIn final : public CloudAuth {
public:
    CloudAuthStandIn() {
        if (!Preferences::HasKey(StorageKey)) return;
        try {
            session =
                FromJsonText<Session>(Keystore::Unprotect(StorageKey, Preferences::GetString(StorageKey)));
        } catch (const Exception& error) {
            Log::Warning("The stored cloud user cannot be read: " + error.Message());
        }
    }

    Task<CloudAuthResult> SignInWithCustomTokenAsync(std::string customToken) override {
        // Counting up at the start outdates whatever is still waiting. If sign-in A takes 1 and B
        // then takes 2, A's answer finds 2 and throws, even if it comes last.
        const int startedAt = ++userChanges;
        const Json request = {{"customToken", customToken}};
        Store(co_await PostToServices("/cloud-auth/sign-in", request), startedAt);
        co_return CloudAuthResult{CurrentUser()};
    }

    std::optional<CloudUser> CurrentUser() override {
        if (session.userId.empty()) return std::nullopt;
        return CloudUser{session.userId};
    }

    Task<std::string> TokenAsync(bool forceRefresh) override {
        if (!CurrentUser()) throw InvalidOperationException("No cloud user is signed in.");
        if (forceRefresh) {
            // Only read, not counted up, so refreshes of the same user can overlap without
            // rejecting each other.
            const int startedAt = userChanges;
            const Json request = {{"refreshToken", session.refreshToken}};
            std::exception_ptr refusal;
            try {
                Store(co_await PostToServices("/cloud-auth/refresh", request), startedAt);
            } catch (const ServiceCallException& error) {
                // Only a 401 for the user who is still current counts as a refusal. Other failures
                // go to the caller without raising UserRefused.
                if (error.Status != Unauthorised || startedAt != userChanges) throw;
                refusal = std::current_exception();
            }
            if (refusal) {
                UserRefused().Raise();
                std::rethrow_exception(refusal);
            }
        }
        co_return session.idToken;
    }

    void SignOut() override {
        ++userChanges;
        session = {};
        Preferences::DeleteKey(StorageKey);
        Preferences::Save();
    }

private:
    // An answer that arrives after a sign-out or a later sign-in must not bring the old user back.
    void Store(const Json& answer, int startedAt) {
        if (startedAt != userChanges) throw InvalidOperationException("The cloud user changed meanwhile.");
        Session received = FromJson<Session>(answer);
        // A different user also outdates requests under way, while a refresh that returns the same
        // user does not.
        if (received.userId != session.userId) ++userChanges;
        session = std::move(received);
        Preferences::SetString(StorageKey, Keystore::Protect(StorageKey, ToJsonText(session)));
        Preferences::Save();
    }

    // An empty userId means that nobody is signed in.
    Session session;
    int userChanges = 0;
};

}  // namespace

Event<>& CloudAuth::UserRefused() {
    // One event for the whole program, so handlers stay attached when the CloudAuth object is
    // replaced.
    static Event<> refused;
    return refused;
}

std::unique_ptr<CloudAuth> CloudAuth::CreateStandIn() {
    return std::make_unique<CloudAuthStandIn>();
}

}  // namespace Sdk
