/*
 * Answers language indexes and the texts in use, reading the baked JSON when texts are asked for
 * and none were set.
 */
#include "packages/localization/localization_data.h"

#include <algorithm>

#include "packages/localization/loc_log.h"

namespace Korvin::Table::Extension::Localization {

Engine::TextOutline FontMaterial::ToOutline() const {
    // A color that cannot be parsed becomes black.
    return {Width, Engine::Color::Parse(Color).value_or(Engine::Colors::Black), Drop};
}

std::optional<std::size_t> LocalizationData::ValidLanguage(std::string_view isoCode) const {
    // The match is exact: with {"en", "ko"}, "ko" gives 1 and "KO" nothing.
    const auto found = std::ranges::find(LanguagesIsoCode, isoCode);
    if (found == LanguagesIsoCode.end()) return std::nullopt;
    return static_cast<std::size_t>(found - LanguagesIsoCode.begin());
}

const Dto::DataMap* LocalizationData::Texts() {
    if (!dataMap && !DataListJson.empty()) {
        try {
            dataMap = Engine::FromJsonText<Dto::DataMap>(DataListJson);
        } catch (const Engine::JsonException& error) {
            // A look-up never fails: it answers the key until a file is loaded.
            LocLog::Error("The DataListJson of LocalizationData cannot be read: " + error.Message());
            // The empty map also keeps later look-ups from parsing and logging again.
            dataMap.emplace();
        }
    }
    return dataMap ? &*dataMap : nullptr;
}

}  // namespace Korvin::Table::Extension::Localization
