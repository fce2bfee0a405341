/*
 * Scans the entries for the first whose ID equals the key, then answers the text in the asked
 * language.
 */
#include "game/data/assets/pre_localization.h"

#include <algorithm>

namespace Brackmoor::Data {

std::string PreLocalization::GetValue(std::string_view key, LocalizationLanguage language) const {
    const auto entry = std::ranges::find(preLocalValue, key, &LocalizationData::ID);
    if (entry == preLocalValue.end()) return std::string(key);
    switch (language) {
        case LocalizationLanguage::JA: return entry->Locals.ja;
        case LocalizationLanguage::KO: return entry->Locals.ko;
        case LocalizationLanguage::PT: return entry->Locals.pt;
        case LocalizationLanguage::ES: return entry->Locals.es;
        case LocalizationLanguage::ZH_CN: return entry->Locals.zh_cn;
        case LocalizationLanguage::ZH_TW: return entry->Locals.zh_tw;
        // English serves any language without a case above. A listed language with an empty text
        // yields that empty text, not the English one.
        default: return entry->Locals.en;
    }
}

}  // namespace Brackmoor::Data
