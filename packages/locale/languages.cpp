/*
 * Looks codes up in one table, generated from the language list.
 */
#include "packages/locale/languages.h"

namespace Korvin::LanguageCodes::Languages {

const std::map<std::string, std::string>& GetCodeToNameMap() {
    // Built at the first call and then shared: LANGUAGE(English, "en") becomes the pair "en",
    // "English".
    static const std::map<std::string, std::string> codeToNameMap{
#define LANGUAGE(name, code) {code, #name},
#include "packages/locale/language_list.inc"
#undef LANGUAGE
    };
    return codeToNameMap;
}

bool ContainsCode(const std::string& code) {
    return GetCodeToNameMap().contains(code);
}

std::map<std::string, std::string> GetLanguageCodeIDMap() {
    return GetCodeToNameMap();
}

}  // namespace Korvin::LanguageCodes::Languages
