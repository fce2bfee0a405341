/*
 * Cuts a POSIX locale name into language and region, and falls back on the struct's defaults when
 * the language part is not two or three lower-case letters.
 */
#include "engine/host/locale.h"

#include <algorithm>
#include <cstdlib>

namespace Engine {

Locale Locale::Parse(std::string_view posixName) {
    const std::string_view name = posixName.substr(0, posixName.find_first_of(".@"));
    const std::string_view language = name.substr(0, name.find_first_of("_-"));
    const bool isLanguage = language.size() >= 2 && language.size() <= 3 &&
                            std::ranges::all_of(language, [](char c) { return c >= 'a' && c <= 'z'; });
    if (!isLanguage) return {};
    // "pt_BR" gives "pt" and "BR". For "de" the start, 3, is held to the length, 2, as substr
    // throws beyond the end; the region is then empty.
    return {std::string(language), std::string(name.substr(std::min(language.size() + 1, name.size())))};
}

Locale Locale::Current() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* const value = std::getenv(variable);
        // An empty variable counts as unset.
        if (value && *value) return Parse(value);
    }
    return {};
}

}  // namespace Engine
