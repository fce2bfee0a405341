// Whole files in and out. Failures are IOExceptions that name the file.
#pragma once

#include <filesystem>

#include "engine/core/bytes.h"

namespace Engine {

// Throws FileNotFoundException when there is no such file.
Bytes ReadFile(const std::filesystem::path& path);

// Makes the folder when it is missing. Whenever the process or the machine stops, the file holds either its
// old content or the new.
void WriteFileAtomically(const std::filesystem::path& path, ByteView content);

// Whether a name from outside is one path segment, which cannot lead out of what it is joined to.
bool IsPlainFileName(std::string_view name);

}  // namespace Engine
