// The game's languages. The numbers are stored in the preferences.
#pragma once

#include <boost/describe/enum.hpp>

namespace Brackmoor {

enum class LocalizationLanguage { EN = 10, JA = 22, KO = 23, PT = 28, ES = 34, ZH_CN = 40, ZH_TW = 41 };
BOOST_DESCRIBE_ENUM(LocalizationLanguage, EN, JA, KO, PT, ES, ZH_CN, ZH_TW)

}  // namespace Brackmoor
