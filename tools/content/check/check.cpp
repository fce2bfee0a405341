#include "tools/content/check/check.h"

#include "tools/content/check/rules.h"

namespace Content {

std::vector<std::string> CheckContent(const fs::path& content, const fs::path& code) {
    std::vector<std::string> problems;
    const Catalogue catalogue(content, problems);
    // Whatever refers to a file that could not be read would only bury the real problem.
    if (!problems.empty()) return problems;

    CheckTexts(catalogue);
    CheckTiles(catalogue);
    CheckStages(catalogue);
    CheckUnits(catalogue);
    CheckTemplates(catalogue);
    CheckEconomy(catalogue);
    if (!code.empty()) CheckCode(catalogue, code);
    return problems;
}

}  // namespace Content
