// A pack is a zip archive whose entries are encrypted one by one, empty ones aside. These are its names in
// the object storage, its key and its hash.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/bytes.h"

namespace Nimbra::AppSetting {

namespace Resource::ResourceCommon {
std::string GetBucketName(const std::string& gcpProjectId);
std::string GetBucketUrl(const std::string& gcpProjectId);
std::string GetFileName(std::int64_t version);
// "Resources/encrypt/Tables/12.zip"
std::string GetRemotePath(const std::string& category, std::int64_t version);
}  // namespace Resource::ResourceCommon

namespace Encryption {
// These two read the settings, so they belong to the main thread. Any thread may call the decrypter.
std::string MakeKey(const std::string& gcpProjectId, const std::string& version);
std::function<Engine::Bytes(Engine::ByteView)> GetFileDecrypter(const std::string& gcpProjectId,
                                                                std::int64_t version);

Engine::Bytes Decrypt(Engine::ByteView source, const std::string& key);
Engine::Bytes Encrypt(Engine::ByteView source, const std::string& key);
}  // namespace Encryption

// SHA-256, and its text in Base64.
namespace Hashing {
Engine::Bytes ComputeHash(Engine::ByteView source);
std::string ToString(Engine::ByteView hash);
std::string ComputeHashString(Engine::ByteView source);
}  // namespace Hashing

}  // namespace Nimbra::AppSetting
