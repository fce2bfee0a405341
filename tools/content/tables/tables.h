// Makes the files of the table pack, and the two settings assets that hold the texts shown before the pack
// has been downloaded.
#pragma once

#include <map>

#include "tools/content/sources.h"

namespace Content {

// The nineteen tables and Localization.csv: each one's text by its file name.
std::map<std::string, std::string> TableFiles(const fs::path& content);

// Writes tables/ and the two assets below the run-time data folder.
void BakeTables(const fs::path& content, const fs::path& share);

}  // namespace Content
