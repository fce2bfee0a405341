// The game's handle on the player's stored document: typed root objects in and out, and a Commit that never
// makes its caller wait. Main thread only.
#pragma once

#include "engine/core/event.h"
#include "packages/save-store/db_client.h"

namespace Korvin::FirestoreDB {

// Why the last save did not reach the device's disk.
struct SaveFailure {
    std::string Message;
    // The file that had no room left for it; blank for any other failure.
    std::string FullFile;
};

class FirestoreClient {
public:
    explicit FirestoreClient(std::string collectionPath);
    ~FirestoreClient();
    FirestoreClient(const FirestoreClient&) = delete;
    FirestoreClient& operator=(const FirestoreClient&) = delete;

    const FirestoreDB::DbService DbService;
    FirestoreDB::DbClient DbClient;
    // Stays after Delete.
    std::shared_ptr<FirestoreDB::DbDocument> DbDocument;
    bool IsDocumentCached() const { return DbDocument != nullptr; }

    // A blank id means the signed-in account.
    Engine::Task<> GetDocumentAsync(std::string customId = {});
    Engine::Task<> GetDocumentAsync(std::string collectionPath, std::string documentPath);

    // See DbDocument. Each of these throws InvalidOperationException before a document is loaded.
    template <class T>
    std::shared_ptr<T> GetData() {
        return Loaded().GetData<T>();
    }
    template <class T, class... Factory>
    std::shared_ptr<T> GetOrAddData(Factory... factory) {
        return Loaded().GetOrAddData<T>(std::move(factory)...);
    }
    template <class T>
    void SetData(std::shared_ptr<T> data) {
        Loaded().SetData(std::move(data));
    }
    // The deletion reaches the database with the next Commit.
    void Delete() { Loaded().Delete(); }
    void Discard() { Loaded().DiscardFromOwner(); }

    // The save goes on even if the client is dropped at once. One that fails is logged, and tried again every
    // few seconds for as long as the client lives, until a save reaches the disk.
    void Commit();
    // Every commit so far is on the disk.
    bool IsKept() const;
    // Since the last save that failed, until one succeeds; or since the server refused a write of the
    // document, until it takes a later one.
    const std::optional<SaveFailure>& Failure() const;
    // Raised as each save ends, kept or not.
    Engine::Event<>& SaveStateChanged();

    struct SaveState;

private:
    FirestoreDB::DbDocument& Loaded() const;
    void WatchAnswers();

    std::shared_ptr<SaveState> saving;
};

namespace FirestoreClientFactory {

// Loads the signed-in account's document and takes the account over for this device. When another device
// does the same later, the database is shut down, its device copy is erased and `onExit` is called once.
Engine::Task<std::shared_ptr<FirestoreClient>> CreateClient(std::function<void()> onExit);
// Any document, without the guard.
Engine::Task<std::shared_ptr<FirestoreClient>> CreateClient(std::string collectionPath,
                                                            std::string documentPath);

// Only before the database's first use.
void SetLocalCachedBytes(std::int64_t cacheMegaBytes);

}  // namespace FirestoreClientFactory
}  // namespace Korvin::FirestoreDB
