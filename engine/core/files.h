// Whole files in and out. Failures are IOExceptions that name the file.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "engine/core/bytes.h"

namespace Engine {

// Throws FileNotFoundException when there is no such file.
Bytes ReadFile(const std::filesystem::path& path);

// Makes the folder when it is missing. Whenever the process or the machine stops, the file holds either its
// old content or the new: the new content is synced before the rename, and the folder after it. A new file is
// its user's alone (0600).
void WriteFileAtomically(const std::filesystem::path& path, ByteView content);

// A new name beside the file for a draft of it, which ClosePrivateFolder removes when it is left behind.
std::filesystem::path DraftOf(const std::filesystem::path& file);
// Gives a draft the file's name, where no file is, and syncs the folder so that the name lasts.
void PutDraftInPlace(const std::filesystem::path& draft, const std::filesystem::path& file);

// Makes the folder, and any missing above it, and closes it to everyone but its user (0700). From then on,
// whatever this process makes is its user's alone too, whatever umask it was started with: the umask becomes
// 077, which reaches every writer, SQLite's journals and the libraries' files among them. Throws IOException,
// naming the folder.
void MakePrivateFolder(const std::filesystem::path& folder);

// Closes a folder made before, by this program or another, with all that is in it: every folder 0700 and
// every file 0600; links are left as they are. A draft that a stopped replace left behind is removed, since
// the file it was for still holds its old content. Only for a folder that no other writer uses meanwhile, as
// a data folder under its lock. What cannot be closed is named in a warning.
void ClosePrivateFolder(const std::filesystem::path& folder);

// Moves a damaged file, and the side files named after it (its name with each suffix added), to a name of
// its own beside it, where it can still be looked at: its name with ".damaged" added, or ".damaged-2",
// ".damaged-3", ... when an earlier copy holds that. Nothing is ever moved over another file. Answers the new
// name. Throws IOException, naming the file.
std::filesystem::path SetFileAside(const std::filesystem::path& file,
                                   std::initializer_list<std::string_view> sideSuffixes = {});

// Whether a name from outside is one path segment, which cannot lead out of what it is joined to.
bool IsPlainFileName(std::string_view name);

}  // namespace Engine
