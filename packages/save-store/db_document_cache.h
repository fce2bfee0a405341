// The one document of a DbClient, in one of two slots: loaded, or marked for deletion.
#pragma once

#include "packages/save-store/db_document.h"

namespace Korvin::FirestoreDB {

class DbDocumentCache : public std::enable_shared_from_this<DbDocumentCache> {
public:
    using SnapshotReader = std::function<Engine::Task<Sdk::DocumentSnapshot>(DbDocumentPath)>;

    explicit DbDocumentCache(SnapshotReader reader) : readSnapshot(std::move(reader)) {}

    const std::shared_ptr<DbDocument>& Document() const { return document; }
    const std::shared_ptr<DbDocument>& RemoveDocument() const { return removeDocument; }

    // The cached document if there is one, whatever the path.
    Engine::Task<std::shared_ptr<DbDocument>> GetDocumentAsync(DbDocumentPath path);
    // Always reads anew.
    Engine::Task<std::shared_ptr<DbDocument>> GetAllDocumentsAsync(DbDocumentPath path);
    // Waits only when it has to load the document.
    Engine::Task<> DeleteDocumentAsync(DbDocumentPath path, bool ensureAlreadyCached);
    // The same for a document that is cached already, which needs no wait; throws when none is.
    void DeleteCachedDocument(const DbDocumentPath& path);
    void DiscardDocument(const DbDocument& discarded);

    void PrintCommitExceptionLog(const std::string& message, std::exception_ptr exception = nullptr,
                                 const Engine::Json& customInfo = {}) const;

private:
    SnapshotReader readSnapshot;
    std::shared_ptr<DbDocument> document;
    std::shared_ptr<DbDocument> removeDocument;
};

}  // namespace Korvin::FirestoreDB
