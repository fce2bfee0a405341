// Loads one document of a collection, and saves the changes made to it.
#pragma once

#include "packages/save-store/db_document_cache.h"

namespace Korvin::FirestoreDB {

// Turns paths into the database's references, which are full paths.
struct RawApiProxy {
    std::string RootPath;

    std::string GetDocumentReference(const DbDocumentPath& path) const {
        return RootPath + "/" + path.DocumentId;
    }
    std::string GetDocumentReference(const std::string& fullPath) const {
        return DbDocumentPath::FromFullPath(fullPath).FullPath();
    }
    std::string GetCollectionReference(const std::string& path) const { return path; }
};

// Copies share the document.
class DbClient {
public:
    DbClient(RawApiProxy raw, bool isReadOnly);

    bool IsReadOnly() const { return isReadOnly; }

    // A blank id means the signed-in account.
    Engine::Task<std::shared_ptr<DbDocument>> GetMyDocumentAsync(std::string documentId);
    Engine::Task<std::shared_ptr<DbDocument>> GetMyDocumentAsync(std::string collectionPath,
                                                                 std::string documentPath);

    // Hands the write to the database before its first wait, so saves keep their order. A failed write is
    // logged and thrown; the next save sends the same fields again.
    Engine::Task<> SaveChangesAsync() const;

private:
    bool isReadOnly;
    std::shared_ptr<DbDocumentCache> cache;
};

struct DbService {
    explicit DbService(std::string rootPath) : RawApis{std::move(rootPath)} {}

    DbClient GetWritable() const { return {RawApis, false}; }

    RawApiProxy RawApis;
};

}  // namespace Korvin::FirestoreDB
