/*
 * Loading fills one slot, and deleting moves the document from there to the other, where the next
 * save finds it. The path is used to read and to word errors, but is not compared with the
 * document already held. Documents point back here only weakly, so the cache lives as long as its
 * clients and the coroutines that hold it.
 */
#include "packages/save-store/db_document_cache.h"

#include "engine/core/format.h"
#include "packages/save-store/store_log.h"

namespace Korvin::FirestoreDB {
using namespace Engine;

Task<std::shared_ptr<DbDocument>> DbDocumentCache::GetDocumentAsync(DbDocumentPath path) {
    if (document) co_return document;
    co_return co_await GetAllDocumentsAsync(std::move(path));
}

Task<std::shared_ptr<DbDocument>> DbDocumentCache::GetAllDocumentsAsync(DbDocumentPath path) {
    const auto self = shared_from_this();
    // The slot changes only after a successful read, so a failed one leaves the earlier document
    // in place. The path is copied here because it is needed again below.
    Sdk::DocumentSnapshot snapshot = co_await readSnapshot(path);
    document = std::make_shared<DbDocument>(self, std::move(path), std::move(snapshot));
    co_return document;
}

Task<> DbDocumentCache::DeleteDocumentAsync(DbDocumentPath path, bool ensureAlreadyCached) {
    // Held to the end: the deletion after the load needs the cache even if its owner has let go of it.
    const auto self = shared_from_this();
    // With ensureAlreadyCached set nothing is loaded, and an empty slot makes the deletion throw.
    if (!document && !ensureAlreadyCached) co_await GetDocumentAsync(path);
    DeleteCachedDocument(path);
}

void DbDocumentCache::DeleteCachedDocument(const DbDocumentPath& path) {
    if (!document) throw InvalidOperationException(Format("not cached document. `{0}`", path.FullPath()));
    document->SetDeleting();
    // Empties the loaded slot, so the next GetDocumentAsync reads anew.
    removeDocument = std::exchange(document, nullptr);
}

void DbDocumentCache::DiscardDocument(const DbDocument& discarded) {
    // Compares identity, not path: discarding an old object leaves a newer one of the same path
    // alone.
    if (document.get() == &discarded) document.reset();
    if (removeDocument.get() == &discarded) removeDocument.reset();
}

void DbDocumentCache::PrintCommitExceptionLog(const std::string& message, std::exception_ptr exception,
                                              const Json& customInfo) const {
    const Json parameters = {{"Documents", ToJson(document)},
                             {"RemoveDocuments", ToJson(removeDocument)},
                             {"customInfo", customInfo}};
    FirestoreDBKLog::Error(Format("[FirestoreDB] {0}\nError Message: {1}\nparameters: {2}\n",
                                  DescribeError(exception), message, DumpJson(parameters)));
}

}  // namespace Korvin::FirestoreDB
