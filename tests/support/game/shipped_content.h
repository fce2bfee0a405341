// The shipped tables and texts, for a test of the game.
#pragma once

#include <map>
#include <string>

namespace Testing {

// File names and their text.
using TableFiles = std::map<std::string, std::string>;

TableFiles ShippedTableFiles();

// Puts the files' tables and texts in use, in English. Throws when they do not load.
void LoadContent(const TableFiles& files = ShippedTableFiles());

// Changes the one place in a file where `from` stands.
TableFiles Edited(TableFiles files, const std::string& file, const std::string& from, const std::string& to);

}  // namespace Testing
