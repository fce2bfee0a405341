// What the routes work on. The server owns one, and it outlives every request.
#pragma once

#include "engine/core/database.h"
#include "services/account_store.h"
#include "services/clock.h"
#include "services/conditions.h"
#include "services/token_signer.h"

#include <filesystem>

namespace Services {

struct Backend {
    Backend(const std::filesystem::path& dataDirectory, std::filesystem::path shareDirectory);

    // The account that a valid token of this kind speaks for; nothing once the account is deleted.
    std::optional<std::string> AccountOf(std::string_view token, TokenKind kind,
                                         Expiry expiry = Expiry::Enforce) const;

    const std::filesystem::path DataDirectory;
    // The built content: pages and the published table pack.
    const std::filesystem::path ShareDirectory;
    Services::Clock Clock;
    Services::Conditions Conditions;
    Engine::Database Database;
    TokenSigner Tokens;
    AccountStore Accounts;
};

}  // namespace Services
