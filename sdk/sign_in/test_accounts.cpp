#include "sdk/sign_in/test_accounts.h"

#include <fmt/format.h>

#include "sdk/service_call.h"

namespace Sdk {

using namespace Engine;

namespace {

struct TestAccount {
    std::string userId, name;
};
BOOST_DESCRIBE_STRUCT(TestAccount, (), (userId, name))

struct TokenAnswer {
    std::string idToken;
};
BOOST_DESCRIBE_STRUCT(TokenAnswer, (), (idToken))

}  // namespace

Task<TestAccountChoice> FetchTestAccounts(IdentityProvider provider) {
    const Json accounts = co_await GetFromServices(fmt::format("/identity/{}/accounts", provider.Key));
    TestAccountChoice choice{
        {provider.Title, "Choose a test account. None of them is real, and nothing leaves this computer."}};
    for (const TestAccount& account : FromJson<std::vector<TestAccount>>(accounts)) {
        choice.UserIds.push_back(account.userId);
        choice.Question.Answers.push_back(
            {fmt::format("buttonAccount{}", choice.UserIds.size()), account.name});
    }
    choice.Question.Answers.push_back({"buttonCancel", "Cancel", Palette::Slate});
    co_return choice;
}

Task<std::optional<SignedIdentity>> SignInWithTestAccount(IdentityProvider provider, std::string clientId) {
    const TestAccountChoice choice = co_await FetchTestAccounts(provider);
    const std::size_t answer = co_await Ask(provider.ChooserName, choice.Question);
    if (answer >= choice.UserIds.size()) co_return std::nullopt;

    const Json request = {{"userId", choice.UserIds[answer]}, {"clientId", clientId}};
    const Json signedToken =
        co_await PostToServices(fmt::format("/identity/{}/token", provider.Key), request);
    co_return SignedIdentity{choice.UserIds[answer], FromJson<TokenAnswer>(signedToken).idToken};
}

}  // namespace Sdk
