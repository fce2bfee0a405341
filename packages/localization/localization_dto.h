// The texts of one text id, in the order of the file's language columns.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

namespace Korvin::Table::Extension::Localization::Dto {

struct SerializablePair {
    std::string Key;  // a language code
    std::string Value;
};
BOOST_DESCRIBE_STRUCT(SerializablePair, (), (Key, Value))

struct LocalizationDto {
    std::vector<SerializablePair> Locales;

    std::map<std::string, std::string> GetDictionary() const {
        std::map<std::string, std::string> texts;
        for (const auto& [code, text] : Locales) texts.emplace(code, text);
        return texts;
    }

    // Empty for a language that it lacks.
    std::string GetData(std::string_view isoCode) const {
        for (const auto& [code, text] : Locales) {
            if (code == isoCode) return text;
        }
        return {};
    }
};
BOOST_DESCRIBE_STRUCT(LocalizationDto, (), (Locales))

using DataMap = std::map<std::string, LocalizationDto, std::less<>>;

}  // namespace Korvin::Table::Extension::Localization::Dto
