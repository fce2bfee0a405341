#include "packages/save-store/firestore_client.h"

#include "engine/core/task_scope.h"
#include "packages/save-store/firestore_listener.h"
#include "packages/save-store/store_log.h"

namespace Korvin::FirestoreDB {
using namespace Engine;

FirestoreClient::FirestoreClient(std::string collectionPath)
    : DbService(std::move(collectionPath)), DbClient(DbService.GetWritable()) {}

Task<> FirestoreClient::GetDocumentAsync(std::string customId) {
    DbDocument = co_await DbClient.GetMyDocumentAsync(std::move(customId));
}

Task<> FirestoreClient::GetDocumentAsync(std::string collectionPath, std::string documentPath) {
    DbDocument = co_await DbClient.GetMyDocumentAsync(std::move(collectionPath), std::move(documentPath));
}

void FirestoreClient::Commit() {
    ApplicationTasks().Start(DbClient.SaveChangesAsync());
}

DbDocument& FirestoreClient::Loaded() const {
    if (!DbDocument) throw InvalidOperationException("No document is loaded: await GetDocumentAsync first.");
    return *DbDocument;
}

Task<std::shared_ptr<FirestoreClient>> FirestoreClientFactory::CreateClient(std::function<void()> onExit) {
    if (!onExit)
        throw FirestoreDBKLog::Fatal(
            Exception("FirestoreClientFactory.CreateClient의 파라메터 onExit 콜백을 추가해주세요."));
    const auto client = std::make_shared<FirestoreClient>(FirestorePath::UserCollectionPath);
    co_await client->GetDocumentAsync();
    co_await FirestoreListener::CheckDuplicateLoginAsync(std::move(onExit));
    co_return client;
}

Task<std::shared_ptr<FirestoreClient>> FirestoreClientFactory::CreateClient(std::string collectionPath,
                                                                            std::string documentPath) {
    const auto client = std::make_shared<FirestoreClient>(collectionPath);
    co_await client->GetDocumentAsync(std::move(collectionPath), std::move(documentPath));
    co_return client;
}

void FirestoreClientFactory::SetLocalCachedBytes(std::int64_t cacheMegaBytes) {
    Sdk::DocumentDatabase::Instance().SetCacheSizeBytes(cacheMegaBytes * 1024 * 1024);
}

}  // namespace Korvin::FirestoreDB
