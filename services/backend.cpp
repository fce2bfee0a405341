#include "services/backend.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "services/routes/routes.h"

namespace Services {
namespace {

namespace fs = std::filesystem;

// The store holds the key that signs every token: a folder copied with loose modes is closed at once.
fs::path Created(const fs::path& directory) {
    Engine::MakePrivateFolder(directory);
    Engine::ClosePrivateFolder(directory);
    return directory;
}

// Why a store that is there cannot serve; nothing when it can, or when there is none yet. An emptied store,
// which SQLite would take for a new one, has lost every account as surely as a damaged one, and one whose
// tables have another shape would answer every sign-in with an error.
std::optional<std::string> FaultOf(const fs::path& file) {
    if (!fs::exists(file)) return std::nullopt;
    try {
        Engine::Database store(file);
        if (store.Query("PRAGMA quick_check").at(0).Text(0) != "ok") return "its pages do not fit together";
        if (!store.QueryFirst("SELECT 1 FROM sqlite_master WHERE name = 'accounts'"))
            return "it holds no accounts";
        if (!store.FitsSchema(AccountStore::Schema) || !store.FitsSchema(TokenSigner::Schema) ||
            !store.FitsSchema(DocumentsSchema))
            return "its tables are not the expected ones";
    } catch (const Engine::DamagedDatabaseException& error) {
        return error.Message();
    }
    return std::nullopt;
}

// A damaged store is set aside, as a damaged save is, and the services start afresh: whoever signed in before
// is unknown to them, and is told so.
fs::path UsableStore(const fs::path& file) {
    if (const std::optional<std::string> fault = FaultOf(file)) {
        const fs::path kept = Engine::SetDamagedDatabaseAside(file);
        Engine::Log::Warning("The services' store " + file.string() + " is damaged (" + *fault +
                             "). It was moved to " + kept.string() +
                             ", and a new one is used: the accounts it held are unknown from now on.");
    }
    return file;
}

}  // namespace

Backend::Backend(const std::filesystem::path& dataDirectory, std::filesystem::path shareDirectory)
    : DataDirectory(Created(dataDirectory)),
      ShareDirectory(std::move(shareDirectory)),
      Database(UsableStore(DataDirectory / "services.sqlite")),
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
