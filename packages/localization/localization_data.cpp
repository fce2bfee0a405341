#include "packages/localization/localization_data.h"

#include <algorithm>

namespace Korvin::Table::Extension::Localization {

Engine::TextOutline FontMaterial::ToOutline() const {
    return {Width, Engine::Color::Parse(Color).value_or(Engine::Colors::Black), Drop};
}

std::optional<std::size_t> LocalizationData::ValidLanguage(std::string_view isoCode) const {
    const auto found = std::ranges::find(LanguagesIsoCode, isoCode);
    if (found == LanguagesIsoCode.end()) return std::nullopt;
    return static_cast<std::size_t>(found - LanguagesIsoCode.begin());
}

const Dto::DataMap& LocalizationData::Texts() {
    if (!dataMap)
        dataMap = DataListJson.empty() ? Dto::DataMap() : Engine::FromJsonText<Dto::DataMap>(DataListJson);
    return *dataMap;
}

}  // namespace Korvin::Table::Extension::Localization
