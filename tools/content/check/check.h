// Finds what would go wrong in the game because of the content: references that dangle, and breaches of the
// rules that the game's code relies on without testing them.
#pragma once

#include "tools/content/sources.h"

namespace Content {

// One line for each problem, beginning with its file and row. `code` may be empty.
std::vector<std::string> CheckContent(const fs::path& content, const fs::path& code = {});

}  // namespace Content
