#include "packages/nimbra-core/common/version.h"

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/core/strings.h"

namespace Nimbra::V2::Core {

std::optional<Version> Version::TryParse(std::string_view text) {
    Version version;
    for (const std::string& piece : Engine::Split(text, '.')) {
        const auto number = Engine::ParseInteger(piece);
        if (!number || *number < 0) return std::nullopt;
        version.Components.push_back(*number);
    }
    if (version.Components.size() < 2 || version.Components.size() > 4) return std::nullopt;
    return version;
}

Version Version::Parse(std::string_view text) {
    if (const auto version = TryParse(text)) return *version;
    throw Engine::FormatException(fmt::format("'{}' is not a version of two to four numbers.", text));
}

std::string Version::ToString() const {
    return fmt::format("{}", fmt::join(Components, "."));
}

}  // namespace Nimbra::V2::Core
