// Small helpers for a game that keeps JSON on the device. Nothing is locked: each call reads or writes a
// whole file. A field that is absent reads as a default T.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/json.h"

namespace Nimbra::V2::Client {

// Paths are relative to the data folder.
namespace KorFile {
using Path = std::filesystem::path;

bool Exists(const Path& filePath);
// Refuses to replace a file.
void Move(const Path& source, const Path& destination);
void Copy(const Path& source, const Path& destination, bool isOverwrite);
// Whether there was a file.
bool Delete(const Path& filePath);
std::string ReadAllText(const Path& filePath);
std::vector<std::string> ReadAllLines(const Path& filePath);
void WriteAllText(const Path& filePath, std::string_view contents);
void AppendAllText(const Path& filePath, std::string_view contents);
}  // namespace KorFile

namespace KorFileObject {

Engine::Json GetOrCreateObjectData(const KorFile::Path& filePath);

template <class T>
T FieldOf(const Engine::Json& object, const std::string& fieldName) {
    return object.contains(fieldName) ? Engine::FromJson<T>(object[fieldName]) : T{};
}

template <class T>
T ReadField(const KorFile::Path& fileName, const std::string& fieldName) {
    return FieldOf<T>(GetOrCreateObjectData(fileName), fieldName);
}

template <class T>
void WriteField(const KorFile::Path& fileName, const std::string& fieldName, const T& value) {
    Engine::Json object = GetOrCreateObjectData(fileName);
    object[fieldName] = Engine::ToJson(value);
    KorFile::WriteAllText(fileName, Engine::DumpJson(object, 2));
}

}  // namespace KorFileObject

// One document for each account, held in memory until SaveChanges.
class LocalDatabase {
public:
    static inline std::filesystem::path RootPath = "./Library";

    // Refuses an id that would lead out of the folder.
    explicit LocalDatabase(const std::string& accountId);

    template <class T>
    T GetField(const std::string& fieldName) const {
        return KorFileObject::FieldOf<T>(data, fieldName);
    }
    template <class T>
    void SetField(const std::string& fieldName, const T& value) {
        data[fieldName] = Engine::ToJson(value);
    }
    void SaveChanges() const;

private:
    std::filesystem::path filePath;
    Engine::Json data;
};

}  // namespace Nimbra::V2::Client
