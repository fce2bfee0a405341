/*
 * Reads and writes whole files for a game's local data. The KorFile functions resolve each path
 * against the data folder, while LocalDatabase works on its own path under RootPath and keeps the
 * parsed document in memory. Both sides read JSON through ReadObject, so an absent file starts as
 * an empty object.
 */
#include "packages/nimbra-client/files/local_files.h"

#include "engine/core/files.h"
#include "packages/nimbra-client/files/client_file_system_helper.h"

namespace Nimbra::V2::Client {
using namespace Engine;
namespace fs = std::filesystem;

namespace {

fs::path InDataFolder(const fs::path& path) {
    return ClientFileSystemHelper::Instance()->PersistentDataPath / path;
}

Json ReadObject(const fs::path& file) try {
    if (!fs::is_regular_file(file)) return Json::object();
    Json object = ParseJson(ReadFile(file));
    // An array or a bare number is valid JSON but has no fields, so it is refused here. The
    // handler below puts the file's path before the message and rethrows the same exception.
    if (!object.is_object()) throw JsonException("The content is not an object.");
    return object;
} catch (JsonException& error) {
    error.SetMessage(file.string() + ": " + error.Message());
    throw;
}

}  // namespace

bool KorFile::Exists(const Path& filePath) {
    // A blank path would resolve to the data folder itself. Directories do not count as existing,
    // so Delete leaves them alone too.
    return !IsBlank(filePath.native()) && fs::is_regular_file(InDataFolder(filePath));
}

void KorFile::Move(const Path& source, const Path& destination) {
    // Checked first because a rename may silently replace an existing file.
    if (Exists(destination)) throw IOException(InDataFolder(destination).string() + " already exists.");
    fs::rename(InDataFolder(source), InDataFolder(destination));
}

void KorFile::Copy(const Path& source, const Path& destination, bool isOverwrite) {
    fs::copy_file(InDataFolder(source), InDataFolder(destination),
                  isOverwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
}

bool KorFile::Delete(const Path& filePath) {
    return Exists(filePath) && fs::remove(InDataFolder(filePath));
}

std::string KorFile::ReadAllText(const Path& filePath) {
    return ReadFile(InDataFolder(filePath));
}

std::vector<std::string> KorFile::ReadAllLines(const Path& filePath) {
    // The pairs are replaced first, or each would become two line breaks. The text "a\r\nb\r"
    // becomes "a\nb\n" and gives the two lines a and b; only one empty last line is dropped.
    auto lines = Split(ReplaceAll(ReplaceAll(ReadAllText(filePath), "\r\n", "\n"), "\r", "\n"), '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

void KorFile::WriteAllText(const Path& filePath, std::string_view contents) {
    WriteFileAtomically(InDataFolder(filePath), contents);
}

void KorFile::AppendAllText(const Path& filePath, std::string_view contents) {
    // The whole file is read and written again, so the cost of an append grows with the file.
    WriteAllText(filePath, (Exists(filePath) ? ReadAllText(filePath) : "").append(contents));
}

Json KorFileObject::GetOrCreateObjectData(const KorFile::Path& filePath) {
    return ReadObject(InDataFolder(filePath));
}

LocalDatabase::LocalDatabase(const std::string& accountId)
    : filePath(RootPath / ("Local_" + accountId + ".db")) {
    // The path is already composed by now, but the file is first touched after this check.
    if (!IsPlainFileName(accountId))
        throw ArgumentException("invalid pattern. `" + accountId + "`", "accountId");
    data = ReadObject(filePath);
}

void LocalDatabase::SaveChanges() const {
    WriteFileAtomically(filePath, DumpJson(data, 2));
}

}  // namespace Nimbra::V2::Client
