// Where a server built on this library runs. Each value is worked out once, on first use.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbra::V2::Core::ServiceVariables {

inline std::optional<std::string> ProductName;

// Whether the process is a managed cloud service.
bool RunOnGcp();
// The version of the package that this library was built from, or "0.0.0" outside a package cache.
const std::string& NimbraVersion();
// Keeps one developer's or one CI job's data apart from the others'.
const std::string& PersonalNamespace();

// Letters and digits of any script, "_" and "-".
bool IsAllowedServicePathCharacter(char32_t character);
bool IsAllowedServicePathToken(std::string_view token);
// Empty in the cloud. Elsewhere a name that is not allowed is an ArgumentException.
std::vector<std::string> MakeServicePath(const std::string& productName);

}  // namespace Nimbra::V2::Core::ServiceVariables
