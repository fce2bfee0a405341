// The texts that ship with the program, for the dialogs that come before the download.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/common/localization/localization_language.h"

namespace Brackmoor::Data {

struct PreLocalization {
    struct LocalValue {
        std::string ko, en, pt, es, zh_cn, zh_tw, ja;
    };
    struct LocalizationData {
        std::string ID;
        LocalValue Locals;
    };

    std::vector<LocalizationData> preLocalValue;

    // The key itself when there is no such entry.
    std::string GetValue(std::string_view key, LocalizationLanguage language) const;
};
BOOST_DESCRIBE_STRUCT(PreLocalization::LocalValue, (), (ko, en, pt, es, zh_cn, zh_tw, ja))
BOOST_DESCRIBE_STRUCT(PreLocalization::LocalizationData, (), (ID, Locals))
BOOST_DESCRIBE_STRUCT(PreLocalization, (), (preLocalValue))

}  // namespace Brackmoor::Data
