#include "services/backend.h"

#include "engine/core/files.h"

namespace Services {
namespace {

std::filesystem::path Created(const std::filesystem::path& directory) {
    Engine::MakePrivateFolder(directory);
    return directory;
}

}  // namespace

Backend::Backend(const std::filesystem::path& dataDirectory, std::filesystem::path shareDirectory)
    : DataDirectory(Created(dataDirectory)),
      ShareDirectory(std::move(shareDirectory)),
      Database(DataDirectory / "services.sqlite"),
      Tokens(Database, Clock),
      Accounts(Database, Clock) {}

std::optional<std::string> Backend::AccountOf(std::string_view token, TokenKind kind, Expiry expiry) const {
    const std::optional<Json> claims = Tokens.Verify(token, kind, expiry);
    if (!claims) {
        return std::nullopt;
    }
    std::string accountId = TextMember(*claims, "sub");
    return Accounts.Exists(accountId) ? std::optional(std::move(accountId)) : std::nullopt;
}

}  // namespace Services
