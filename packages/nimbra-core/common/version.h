// A dotted version of two to four numbers. A missing number counts below 0, so 1.2 is older than 1.2.0.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbra::V2::Core {

struct Version {
    std::vector<int> Components;

    static std::optional<Version> TryParse(std::string_view text);
    // Throws FormatException.
    static Version Parse(std::string_view text);

    std::string ToString() const;
    auto operator<=>(const Version&) const = default;
};

}  // namespace Nimbra::V2::Core
