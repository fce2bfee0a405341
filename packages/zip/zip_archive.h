// Zip archives held in memory. Any thread may call these.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/bytes.h"

namespace Korvin {

// Each entry's full name and bytes, in the archive's order; a folder's name ends in a slash. The names are
// whatever the archive says, so check one before it becomes a path.
using ZipEntries = std::vector<std::pair<std::string, Engine::Bytes>>;

// Throws InvalidDataException for a damaged archive.
ZipEntries ReadZip(Engine::ByteView archive);
Engine::Bytes WriteZip(const ZipEntries& entries);

}  // namespace Korvin
