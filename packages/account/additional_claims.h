// Extra claims for the custom token.
#pragma once

#include <string>

#include "engine/core/json.h"

namespace Korvin::Account {

struct AdditionalClaims {
    class Builder;

    // An object: claim name to value.
    Engine::Json AdditionalClaimsDict = Engine::Json::object();
};

// The first value given for a key is the one that stays.
class AdditionalClaims::Builder {
public:
    // A blank key is an ArgumentException.
    Builder& Add(const std::string& key, Engine::Json value);
    Builder& Add(const Engine::Json& dictionary);
    Builder& Remove(const std::string& key);
    Builder& Clear();
    AdditionalClaims Build() const { return claims; }

private:
    AdditionalClaims claims;
};

}  // namespace Korvin::Account
