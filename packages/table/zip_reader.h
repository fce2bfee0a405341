// Unpacks a zip archive held in memory.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/bytes.h"

namespace Korvin::Table {

// Every entry's full name and bytes, in the archive's order; a folder's name ends in a slash. Throws
// InvalidDataException for a damaged archive.
std::vector<std::pair<std::string, Engine::Bytes>> ReadZip(Engine::ByteView archive);

}  // namespace Korvin::Table
