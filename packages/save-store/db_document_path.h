// Where the store's documents live.
#pragma once

#include <string>

namespace Korvin::FirestoreDB {

struct DbDocumentPath {
    std::string CollectionPath;
    std::string DocumentId;

    // Refuses an id that would name another document: one with a slash, a backslash, "." or "..".
    static DbDocumentPath GetUserDocumentPath(const std::string& accountId);
    // Collections and documents alternate, so a document's path has an even number of segments.
    static DbDocumentPath FromFullPath(const std::string& fullPath);

    std::string FullPath() const { return CollectionPath + "/" + DocumentId; }
    std::string ToString() const { return FullPath(); }
    bool operator==(const DbDocumentPath&) const = default;
};

namespace FirestorePath {

inline constexpr const char* UserCollectionPath = "user";
// The login guard's document and its field.
inline constexpr const char* SessionName = "session";
inline constexpr const char* DbSession = "Session";

// These three throw when nobody is signed in.
std::string MyAccountId();
std::string MyAccountIdPath();
// The store's own documents, below the account's.
std::string FdbCollectionPath();

}  // namespace FirestorePath
}  // namespace Korvin::FirestoreDB

template <>
struct std::hash<Korvin::FirestoreDB::DbDocumentPath> {
    std::size_t operator()(const Korvin::FirestoreDB::DbDocumentPath& path) const {
        return std::hash<std::string>()(path.CollectionPath) ^ std::hash<std::string>()(path.DocumentId);
    }
};
