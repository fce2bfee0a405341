// The one vocabulary of language codes: `Languages::English` is "en", `Languages::ChineseSimplified` "zh-cn".
#pragma once

#include <map>
#include <string>

namespace Korvin::LanguageCodes::Languages {

#define LANGUAGE(name, code) inline constexpr const char* name = code;
#include "packages/locale/language_list.inc"
#undef LANGUAGE

// Exactly as written: codes are in lower case.
bool ContainsCode(const std::string& code);
const std::map<std::string, std::string>& GetCodeToNameMap();
// A copy of the same.
std::map<std::string, std::string> GetLanguageCodeIDMap();

}  // namespace Korvin::LanguageCodes::Languages
