/*
 * A client reads through its cache, which holds one document, and a save writes whatever that
 * cache holds at the time. The lambda given to the cache is its only way to the database, and
 * turns a path into a reference before it reads. Saving picks between deletion, update and
 * creation from the state of the cache.
 */
#include "packages/save-store/db_client.h"

#include "engine/core/strings.h"
#include "packages/save-store/store_log.h"

namespace Korvin::FirestoreDB {
using namespace Engine;

namespace {

Task<Sdk::DocumentSnapshot> GetMyDocumentSnapshots(std::string reference) {
    try {
        co_return co_await Sdk::DocumentDatabase::Instance().GetAsync(std::move(reference));
    } catch (const Sdk::DocumentDatabaseException& error) {
        throw FirestoreDBKLog::Fatal(error);
    }
}

// A marked deletion goes before a loaded document. Not a coroutine: the database gets its
// arguments during this call, and the cache is not used afterwards.
Task<> Write(const DbDocumentCache& cache) {
    Sdk::DocumentDatabase& database = Sdk::DocumentDatabase::Instance();
    if (cache.RemoveDocument()) return database.DeleteAsync(cache.RemoveDocument()->Reference());
    if (!cache.Document()) {
        cache.PrintCommitExceptionLog("Document is null.");
        return {};
    }
    const DbDocument& document = *cache.Document();
    // Exists tells what the last read found, so a document that the first save created still goes
    // through SetAsync until it is read again.
    return document.Exists() ? database.UpdateAsync(document.Reference(), document.GetSnapshotForSave())
                             : database.SetAsync(document.Reference(), document.GetSnapshotForSave());
}

}  // namespace

DbClient::DbClient(RawApiProxy raw, bool isReadOnly)
    : isReadOnly(isReadOnly),
      cache(std::make_shared<DbDocumentCache>([raw = std::move(raw)](const DbDocumentPath& path) {
          // Only the root and the id count here: with the root "user", the id "abc" becomes
          // "user/abc", whatever the path's collection is.
          return GetMyDocumentSnapshots(raw.GetDocumentReference(path));
      })) {}

Task<std::shared_ptr<DbDocument>> DbClient::GetMyDocumentAsync(std::string documentId) {
    if (IsBlank(documentId)) documentId = FirestorePath::MyAccountId();
    co_return co_await cache->GetDocumentAsync(DbDocumentPath::GetUserDocumentPath(documentId));
}

Task<std::shared_ptr<DbDocument>> DbClient::GetMyDocumentAsync(std::string collectionPath,
                                                               std::string documentPath) {
    return cache->GetDocumentAsync({std::move(collectionPath), std::move(documentPath)});
}

Task<> DbClient::SaveChangesAsync() const {
    if (isReadOnly) throw InvalidOperationException("is readonly instance.");
    // The save may outlive this client.
    const auto saved = cache;
    try {
        co_await Write(*saved);
    } catch (const std::exception& error) {
        saved->PrintCommitExceptionLog(error.what(), std::current_exception());
        throw;
    }
}

}  // namespace Korvin::FirestoreDB
