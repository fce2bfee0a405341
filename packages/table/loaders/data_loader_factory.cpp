/*
 * Turns files from memory, a folder or a zip archive into one map from table name to text, and
 * wraps that map in a loader. The routes gather pairs of name and bytes and pass them through
 * MakeMap, together with a step that decodes or decrypts. Work sent to the pool owns its bytes and
 * carries copies of the settings or the finished key, so it does not read the shared settings from
 * another thread.
 */
#include "packages/table/loaders/data_loader_factory.h"

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/core/thread_pool.h"
#include "packages/crypto/aes_crypto_service.h"
#include "packages/table/loaders/data_service_loader.h"
#include "packages/table/text_decoding.h"
#include "packages/zip/zip_archive.h"

namespace Korvin::Table::DataLoaderFactory {
namespace {

namespace fs = std::filesystem;
using Engine::Bytes;
using Engine::ByteView;

constexpr std::size_t LongestPlainKey = 32;

// Drops folders and the last extension only: "a/Item.csv" gives "Item" and "Item.v2.csv" gives
// "Item.v2". A name that ends in a slash gives an empty one.
std::string Stem(const std::string& file) {
    return fs::path(file).stem();
}

std::string Unchanged(ByteView text) {
    return std::string(text);
}

FileContentMap MakeMap(const Files& files, const std::function<std::string(ByteView)>& toText,
                       const std::function<std::string(const std::string&)>& toName = Stem) {
    FileContentMap map;
    for (const auto& [file, bytes] : files) {
        // emplace keeps the entry that is already there and reports false. Without the check,
        // "a/Item.csv" and "b/Item.csv" would leave one Item, and the other would be lost
        // silently.
        if (!map.emplace(toName(file), toText(bytes)).second) {
            throw Engine::ArgumentException(
                Engine::Format("\"{0}\" is a second file of the table {1}.", file, toName(file)));
        }
    }
    return map;
}

Source Serve(FileContentMap map) {
    return std::make_shared<InMemoryDataLoader>(std::move(map));
}

// Looks at the folder itself, not at folders inside it. The extension is compared exactly, so
// "Item.CSV" is skipped. The order of the listing is unspecified, which does not matter because
// MakeMap sorts by name.
Files ReadCsvFolder(const fs::path& folder) {
    if (!fs::is_directory(folder))
        throw Engine::FileNotFoundException("There is no folder \"" + folder.string() + "\".");
    Files files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".csv") {
            files.emplace_back(entry.path().filename(), Engine::ReadFile(entry));
        }
    }
    return files;
}

Files ReadZipWithoutFolders(ByteView archive) {
    Files files = ReadZip(archive);
    // A folder entry such as "tables/" has no filename part. Left in, it would get the empty name
    // from Stem, and two of them would clash in MakeMap.
    std::erase_if(files, [](const auto& file) { return !fs::path(file.first).has_filename(); });
    return files;
}

// Lines count from 1, so a firstLine of 0 or 1 changes nothing. With 3, "a\r\nb\nc" loses "a\r\n",
// then "b\n", and "c" remains. A text with too few lines gives an empty one. Breaks inside quoted
// cells count too.
std::string FromLine(std::string text, int firstLine) {
    for (int line = 1; line < firstLine && !text.empty(); ++line) {
        const std::size_t end = text.find_first_of("\r\n");
        if (end == std::string::npos) return {};
        // "\r\n" has to go as one break; otherwise its "\n" would be counted as another, empty
        // line.
        text.erase(0, end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1));
    }
    return text;
}

// Made on the main thread, which owns the settings, and then good on any.
struct Decryption {
    // GetKey and the initializer of Scheme both read EncryptVersion during construction, so the
    // key and the scheme belong together, and a later change of the setting does not reach this
    // object.
    Decryption(const std::string& projectId, const std::string& piece) : Key(GetKey(projectId, piece)) {}

    std::string operator()(ByteView base64) const {
        // DecodeText comes first so that a byte-order mark is gone before the Base64 is read.
        if (auto text = AesCryptoService::DecryptBase64String(DecodeText(base64), Key, Scheme)) return *text;
        throw Engine::FormatException("An encrypted table is not in Base64.");
    }

    std::string Key;
    AesCryptoService::Version Scheme =
        EncryptVersion ? AesCryptoService::Version::V2 : AesCryptoService::Version::V1;
};

}  // namespace

Engine::Task<Source> GetDictionaryFromBytes(Files values) {
    co_return Serve(MakeMap(values, DecodeText));
}

Source CreateDataLoaderFromDecryptedFiles(const Files& files) {
    // Names pass through Unchanged as well, so a file given as "Item.csv" is found only under
    // "Item.csv".
    return Serve(MakeMap(files, Unchanged, Unchanged));
}

Source CreateFromCsv() {
    return Serve(MakeMap(ReadCsvFolder(DataServiceLoader::Path), DecodeText));
}

Engine::Task<Source> CreateFromCsvAsync() {
    return Engine::OnPool([folder = DataServiceLoader::Path, firstLine = ColumnStartLine] {
        // The inner lambda can refer to firstLine in the closure because MakeMap is done with it
        // before the closure returns.
        return Serve(MakeMap(ReadCsvFolder(folder),
                             [&](ByteView bytes) { return FromLine(DecodeText(bytes), firstLine); }));
    });
}

Source CreateFromZipFile(const fs::path& zipFilePath) {
    return CreateFromZipStream(Engine::ReadFile(zipFilePath));
}

Source CreateFromZipStream(ByteView stream) {
    // Unlike Stem, this keeps other extensions: "a/Item.txt" becomes "Item.txt".
    return Serve(MakeMap(ReadZip(stream), DecodeText, [](const std::string& entry) {
        return Engine::ReplaceAll(fs::path(entry).filename().string(), ".csv", "");
    }));
}

Engine::Task<Source> CreateFromZipStreamAsync(Bytes stream) {
    return Engine::OnPool(
        [stream = std::move(stream)] { return Serve(MakeMap(ReadZipWithoutFolders(stream), DecodeText)); });
}

// With "game" and "Tables" the key starts with "game.Tables.", which is 12 units long, so under
// the first scheme at most 20 units of BaseKey still count. The second scheme takes the whole key.
std::string GetKey(const std::string& projectId, const std::string& piece) {
    const std::string key = projectId + '.' + piece + '.' + KorvinTableSetting::Required().BaseKey;
    return EncryptVersion ? key : Engine::Utf16Prefix(key, LongestPlainKey);
}

FileContentMap CreateDictionaryFromEncryptZipFile(const fs::path& fullName, const std::string& projectId) {
    // The key is made from the archive's name with its extension, whereas the CSV folder functions
    // use the folder's stem. Renaming the archive therefore changes the input of GetKey.
    return CreateDictionaryFromStream(Engine::ReadFile(fullName), fullName.filename(), projectId);
}

FileContentMap CreateDictionaryFromStream(ByteView stream, const std::string& fileName,
                                          const std::string& projectId) {
    const Decryption decrypt(projectId, fileName);
    // Folder entries are still in this list and have no bytes; they become empty texts instead of
    // going to decryption.
    return MakeMap(ReadZip(stream), [&](ByteView bytes) { return bytes.empty() ? "" : decrypt(bytes); });
}

Engine::Task<FileContentMap> CreateDictionaryFromStreamAsync(Bytes stream, std::string fileName,
                                                             std::string projectId) {
    // This is no coroutine: the key is made in the capture, on the calling thread, before the work
    // is handed to the pool.
    return Engine::OnPool([stream = std::move(stream), decrypt = Decryption(projectId, fileName)] {
        return MakeMap(ReadZipWithoutFolders(stream), decrypt);
    });
}

Source CreateFromEncryptZipFile(const fs::path& fullName, const std::string& projectId) {
    return Serve(CreateDictionaryFromEncryptZipFile(fullName, projectId));
}

Source CreateFromEncryptStream(ByteView stream, const std::string& fileName, const std::string& projectId) {
    return Serve(CreateDictionaryFromStream(stream, fileName, projectId));
}

Engine::Task<Source> CreateFromEncryptStreamAsync(Bytes stream, std::string fileName, std::string projectId) {
    co_return Serve(co_await CreateDictionaryFromStreamAsync(std::move(stream), fileName, projectId));
}

Source CreateFromCsvEncrypt(const fs::path& folderPath, const std::string& projectId) {
    return Serve(MakeMap(ReadCsvFolder(folderPath), Decryption(projectId, folderPath.stem())));
}

Engine::Task<Source> CreateFromCsvEncryptAsync(fs::path path, std::string projectId) {
    return Engine::OnPool([path, decrypt = Decryption(projectId, path.stem())] {
        return Serve(MakeMap(ReadCsvFolder(path), decrypt));
    });
}

Engine::Task<Source> DecryptZipStreamToDataLoaderWithKeyAsync(Bytes stream, std::string version,
                                                              std::string gcpProjectId) {
    return Engine::OnPool([stream = std::move(stream), decrypt = Decryption(gcpProjectId, version)] {
        return Serve(MakeMap(ReadZipWithoutFolders(stream), [&](ByteView bytes) {
            // These entries skip DecodeText and Base64 on the way in, and the decrypted bytes are
            // not passed through DecodeText either.
            return AesCryptoService::NonAllocDecryptBytes(bytes, decrypt.Key, decrypt.Scheme).ToArray();
        }));
    });
}

}  // namespace Korvin::Table::DataLoaderFactory
