// Reads Localization.csv: a line of column names (Id, StringId, then one language code per column), a line of
// column types, and one line per text. A text never spans lines.
#pragma once

#include <optional>

#include "packages/localization/localization_dto.h"

namespace Korvin::Table::Extension::Localization {

struct ParsedTexts {
    // Absent when the file is refused.
    std::optional<Dto::DataMap> Texts;
    std::string Problem;
};

// A refusal is logged as an error.
ParsedTexts ParseLocalizationCsv(std::string_view csvText, std::string_view skipColumnPrefix);

}  // namespace Korvin::Table::Extension::Localization
