// Whole files in and out. Failures are IOExceptions that name the file.
#pragma once

#include <filesystem>

#include "engine/core/bytes.h"

namespace Engine {

// Throws FileNotFoundException when there is no such file.
Bytes ReadFile(const std::filesystem::path& path);

// Makes the folder when it is missing. Whenever the process or the machine stops, the file holds either its
// old content or the new: the new content is synced before the rename, and the folder after it. A new file is
// its user's alone (0600).
void WriteFileAtomically(const std::filesystem::path& path, ByteView content);

// Makes the folder, and any missing above it, and closes it to everyone but its user (0700). From then on,
// whatever this process makes is its user's alone too, whatever umask it was started with: the umask becomes
// 077, which reaches every writer, SQLite's journals and the libraries' files among them. Throws IOException,
// naming the folder.
void MakePrivateFolder(const std::filesystem::path& folder);

// Whether a name from outside is one path segment, which cannot lead out of what it is joined to.
bool IsPlainFileName(std::string_view name);

}  // namespace Engine
