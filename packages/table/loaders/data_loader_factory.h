// Every way of making a source. A table is named after its file, without the extension, unless said
// otherwise. A name met twice, or anything that cannot be read or decrypted, fails the whole source.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/bytes.h"
#include "packages/table/loaders/data_loader.h"

namespace Korvin::Table::DataLoaderFactory {

using Source = std::shared_ptr<InMemoryDataLoader>;
// File names and their bytes.
using Files = std::vector<std::pair<std::string, Engine::Bytes>>;

// False selects the first AES scheme, true the second. Both are set before any load starts.
inline bool EncryptVersion = false;
// Above 1, CreateFromCsvAsync drops the lines before this one.
inline int ColumnStartLine = 0;

// ---- Delivered files
Engine::Task<Source> GetDictionaryFromBytes(Files values);
// Takes names and bytes as they are.
Source CreateDataLoaderFromDecryptedFiles(const Files& files);

// ---- The CSV files in DataServiceLoader::Path
Source CreateFromCsv();
Engine::Task<Source> CreateFromCsvAsync();

// ---- Zip archives. The synchronous forms take folder entries too, as empty tables without a name.
Source CreateFromZipFile(const std::filesystem::path& zipFilePath);
// Names its tables by removing every ".csv".
Source CreateFromZipStream(Engine::ByteView stream);
Engine::Task<Source> CreateFromZipStreamAsync(Engine::Bytes stream);

// ---- Encrypted files, in Base64. The key is made from the name of their archive or folder.
std::string GetKey(const std::string& projectId, const std::string& piece);

FileContentMap CreateDictionaryFromEncryptZipFile(const std::filesystem::path& fullName,
                                                  const std::string& projectId);
FileContentMap CreateDictionaryFromStream(Engine::ByteView stream, const std::string& fileName,
                                          const std::string& projectId);
Engine::Task<FileContentMap> CreateDictionaryFromStreamAsync(Engine::Bytes stream, std::string fileName,
                                                             std::string projectId);
Source CreateFromEncryptZipFile(const std::filesystem::path& fullName, const std::string& projectId);
Source CreateFromEncryptStream(Engine::ByteView stream, const std::string& fileName,
                               const std::string& projectId);
Engine::Task<Source> CreateFromEncryptStreamAsync(Engine::Bytes stream, std::string fileName,
                                                  std::string projectId);
Source CreateFromCsvEncrypt(const std::filesystem::path& folderPath, const std::string& projectId);
Engine::Task<Source> CreateFromCsvEncryptAsync(std::filesystem::path path, std::string projectId);
// For entries of raw encrypted bytes, whose key is made from the pack's version.
Engine::Task<Source> DecryptZipStreamToDataLoaderWithKeyAsync(Engine::Bytes stream, std::string version,
                                                              std::string gcpProjectId);

}  // namespace Korvin::Table::DataLoaderFactory
