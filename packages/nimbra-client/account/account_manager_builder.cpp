/*
 * Builds account managers around a single auth agent that is shared by the whole process. A
 * registration step collects sign-in providers, starting from the guest one, and completing it
 * creates the agent or reuses the one in defaultAuthAgent. Build then gives that agent to a new
 * client and to the manager over it, so it can run only after a registration has been completed in
 * the current run of the application.
 */
#include "packages/nimbra-client/account/account_manager_builder.h"

#include "engine/scene/frame_loop.h"
#include "packages/auth/auth_agent.h"
#include "packages/auth/providers/sign_in_providers.h"
#include "packages/configuration/korvin_config.h"
#include "packages/nimbra-client/logging/client_log_writer.h"

namespace Nimbra::V2::Client {
using namespace Korvin::Auth;
using Engine::InvalidOperationException;
using Step = BuilderStepForAuthProviderRegistration;

namespace {

std::shared_ptr<AuthAgent> defaultAuthAgent;

// Checked both on completing the registration and in Build, because the agent may have been
// forgotten or another one made the default in between. The comparison is by pointer: the agent
// kept here must be the very object that AuthAgent calls its default.
void ThrowIfInvalidState() {
    if (!defaultAuthAgent) throw InvalidOperationException("missing `CompleteAuthProviderRegistration` step");
    if (defaultAuthAgent != AuthAgent::DefaultInstance())
        throw InvalidOperationException("too many AuthAgent instance");
}

}  // namespace

// The step keeps a reference to the builder, so the builder must outlive it. In a chained
// expression even a temporary builder lives long enough.
Step::BuilderStepForAuthProviderRegistration(AccountManagerBuilder& builder)
    : accountManagerBuilder(builder), providers{std::make_shared<SignInWithGuestAuthProvider>()} {}

Step& Step::UseSignInWithGoogle() {
    return ValidateAddAuthProvider(std::make_shared<SignInWithGoogleAuthProvider>());
}

Step& Step::UseSignInWithApple() {
    return ValidateAddAuthProvider(std::make_shared<SignInWithAppleAuthProvider>());
}

Step& Step::SetTokenStorageKeySuffix(std::string suffix) {
    tokenStorageKeySuffix = std::move(suffix);
    return *this;
}

// The agent serves the application's run.
AccountManagerBuilder& Step::CompleteAuthProviderRegistration() {
    static const Engine::Subscription forgetting =
        Engine::FrameLoop::Stopped().Subscribe([] { defaultAuthAgent = nullptr; });
    // The providers are copied into the registry, so the step keeps its own list.
    if (!defaultAuthAgent)
        defaultAuthAgent = AuthAgent::Create(AuthProviderRegistry(providers), accountManagerBuilder.GameId,
                                             tokenStorageKeySuffix);
    ThrowIfInvalidState();
    return accountManagerBuilder;
}

Step& Step::ValidateAddAuthProvider(std::shared_ptr<IAuthProvider> provider) {
    // The guest provider is in the list from the start and is compared too. A second
    // UseSignInWithGoogle on one step throws and leaves the list as it was.
    for (const auto& known : providers) {
        if (known->PlatformType() == provider->PlatformType())
            throw InvalidOperationException("Auth provider with platform type " + known->PlatformType() +
                                            " already exists.");
    }
    providers.push_back(std::move(provider));
    return *this;
}

AccountManagerBuilder::AccountManagerBuilder() : GameId(Korvin::KorvinConfig::Game::Id()) {
    ClientLogWriter::RegisterDefaults();
}

std::shared_ptr<AccountManager> AccountManagerBuilder::Build() const {
    ThrowIfInvalidState();
    return std::make_shared<AccountManager>(std::make_shared<NimbraClient>(defaultAuthAgent),
                                            defaultAuthAgent);
}

}  // namespace Nimbra::V2::Client
