// The user's language and region, as the environment gives them.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

struct Locale {
    // Lower case, such as "pt".
    std::string Language = "en";
    // Upper case, such as "BR"; empty when the locale names none.
    std::string Region = "US";

    // "pt-BR"
    std::string Name() const { return Region.empty() ? Language : Language + "-" + Region; }

    // From "pt_BR.UTF-8" and the like. "C", "POSIX" and nonsense read as American English.
    static Locale Parse(std::string_view posixName);
    // From LC_ALL, LC_MESSAGES or LANG, whichever is set first.
    static Locale Current();
};

}  // namespace Engine
