/*
 * Collects claims in one JSON object, each call answering the builder so that calls can be
 * chained.
 */
#include "packages/account/additional_claims.h"

#include "engine/core/strings.h"
#include "packages/account/rules_klog.h"

namespace Korvin::Account {

AdditionalClaims::Builder& AdditionalClaims::Builder::Add(const std::string& key, Engine::Json value) {
    if (Engine::IsBlank(key))
        throw RulesKLog::Fatal(Engine::ArgumentException("Key cannot be null or empty.", "key"));
    // emplace leaves an existing key alone: adding "level" as 1 and then as 2 keeps 1. To replace
    // a value, call Remove first.
    claims.AdditionalClaimsDict.emplace(key, std::move(value));
    return *this;
}

AdditionalClaims::Builder& AdditionalClaims::Builder::Add(const Engine::Json& dictionary) {
    for (const auto& [key, value] : dictionary.items())
        claims.AdditionalClaimsDict.emplace(key, Engine::Json(value));
    return *this;
}

AdditionalClaims::Builder& AdditionalClaims::Builder::Remove(const std::string& key) {
    claims.AdditionalClaimsDict.erase(key);
    return *this;
}

AdditionalClaims::Builder& AdditionalClaims::Builder::Clear() {
    // The value stays an empty object, so Add works afterwards.
    claims.AdditionalClaimsDict.clear();
    return *this;
}

}  // namespace Korvin::Account
