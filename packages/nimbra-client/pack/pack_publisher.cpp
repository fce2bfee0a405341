/*
 * Turns a category's files into a numbered pack and records it in the catalogue. The last pack is
 * kept if its file still has the recorded hash and the sources, hashed with its key, are
 * unchanged. Otherwise the next version is encrypted, zipped, written and only then listed.
 */
#include "packages/nimbra-client/pack/pack_publisher.h"

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "packages/nimbra-client/pack/pack_format.h"
#include "packages/zip/zip_archive.h"

namespace Nimbra::AppSetting::Resource {
using namespace Engine;
namespace fs = std::filesystem;

namespace {

using Catalogue = std::map<std::string, PublishedPack>;

Catalogue ReadCatalogue(const fs::path& file) try {
    return fs::exists(file) ? FromJsonText<Catalogue>(ReadFile(file)) : Catalogue();
} catch (JsonException& error) {
    // The error is caught by reference, so the rethrown one carries the file's name too.
    error.SetMessage(file.string() + ": " + error.Message());
    throw;
}

// The key's hash comes first, so a changed key leads to a new pack even from the same files. Names
// and contents are hashed separately to a fixed length, so bytes cannot move from one to the other
// unnoticed, and the map's order keeps the result stable.
std::string HashSources(const std::map<std::string, Bytes>& files, const std::string& key) {
    Bytes hashes = Hashing::ComputeHash(key);
    for (const auto& [name, bytes] : files)
        hashes += Hashing::ComputeHash(name) + Hashing::ComputeHash(bytes);
    return Hashing::ComputeHashString(hashes);
}

// Empty entries are stored as they are, and the loader counts on that by not decrypting them.
Bytes MakePack(const std::map<std::string, Bytes>& files, const std::string& key) {
    Korvin::ZipEntries entries;
    for (const auto& [name, bytes] : files)
        entries.emplace_back(name, bytes.empty() ? bytes : Encryption::Encrypt(bytes, key));
    return Korvin::WriteZip(entries);
}

}  // namespace

PublishedPack PublishPack(const fs::path& storage, const std::string& gcpProjectId,
                          const std::string& category, const std::map<std::string, Bytes>& files) {
    const auto keyOf = [&](std::int64_t version) {
        return Encryption::MakeKey(gcpProjectId, std::to_string(version));
    };
    const auto fileOf = [&](std::int64_t version) {
        return storage / ResourceCommon::GetBucketName(gcpProjectId) /
               ResourceCommon::GetRemotePath(category, version);
    };
    const fs::path catalogueFile = storage / "published.json";
    Catalogue catalogue = ReadCatalogue(catalogueFile);

    // A copy, because the entry is overwritten below. A new category starts at version 0 with an
    // empty hash, which no file matches, so its first pack is version 1.
    const PublishedPack last = catalogue[category];
    const bool isIntact = fs::exists(fileOf(last.Version)) &&
                          Hashing::ComputeHashString(ReadFile(fileOf(last.Version))) == last.Hash;
    // Each version has its own key, so the sources compare equal only when hashed with the last
    // version's key.
    if (isIntact && last.SourceHash == HashSources(files, keyOf(last.Version))) return last;

    // The list names a pack only once it is there, and never one that is gone.
    const std::int64_t version = last.Version + 1;
    const Bytes pack = MakePack(files, keyOf(version));
    // If the run breaks off before the list is written, the next run takes the same number and
    // overwrites this file. After version 11 this writes 12, leaves 11 and later removes 10.
    WriteFileAtomically(fileOf(version), pack);
    catalogue[category] = {version, std::ssize(pack), Hashing::ComputeHashString(pack),
                           HashSources(files, keyOf(version))};
    WriteFileAtomically(catalogueFile, ToJsonText(catalogue, 2) + "\n");
    // A running game may have been told of the last version already, so only the one before that goes.
    fs::remove(fileOf(last.Version - 1));
    return catalogue[category];
}

}  // namespace Nimbra::AppSetting::Resource
