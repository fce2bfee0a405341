/*
 * Wraps a database client with a record of how its saves fare. Commit counts a save and starts it
 * in the background; its outcome, and the server's later answer, go into a state shared by the
 * client and its running tasks. A save that fails on the device is repeated at intervals until one
 * succeeds or the client is gone. The factory hands out a client only once its document is loaded.
 */
#include "packages/save-store/firestore_client.h"

#include "engine/core/task_scope.h"
#include "engine/core/waits.h"
#include "packages/save-store/firestore_listener.h"
#include "packages/save-store/store_log.h"

namespace Korvin::FirestoreDB {
using namespace Engine;

// Shared, because a save may still run when its client is gone. Commits counts the saves asked
// for, and Kept is the highest of those numbers known to have reached the disk.
struct FirestoreClient::SaveState {
    int Commits = 0;
    int Kept = 0;
    // The last save that did not reach the disk, else the server's refusal of the last write it answered:
    // the device keeps a refused save, but the game is not saved until the server takes a later one.
    std::optional<SaveFailure> DiskFailure, Refusal, Failure;
    bool Retrying = false;
    bool Dropped = false;
    Event<> Changed;
    Subscription Answers;

    void SetFailure(std::optional<SaveFailure> SaveState::* which, std::optional<SaveFailure> failure) {
        this->*which = std::move(failure);
        // A disk failure hides a refusal, which shows again once the disk failure is cleared.
        // Handlers run after this, so they see the new value.
        Failure = DiskFailure ? DiskFailure : Refusal;
        Changed.Raise();
    }
};

namespace {

constexpr double RetrySeconds = 5;

SaveFailure Describe(const std::exception& error, std::exception_ptr thrown) {
    SaveFailure failure{error.what(), {}};
    // Follows the inner exceptions until one names a full file; the message stays that of the
    // outermost. The exchange empties the pointer, so the loop ends unless a wrapper supplies
    // another.
    while (thrown && failure.FullFile.empty()) {
        try {
            std::rethrow_exception(std::exchange(thrown, nullptr));
        } catch (const DiskFullException& full) {
            failure.FullFile = full.File;
        } catch (const Exception& wrapper) {
            thrown = wrapper.InnerException();
        } catch (...) {
            // Not one of ours, so nothing more to learn.
        }
    }
    return failure;
}

// False when the save failed, which is then noted.
Task<bool> Save(DbClient client, std::shared_ptr<FirestoreClient::SaveState> state) {
    // Read before the wait, as Commit may raise the count meanwhile.
    const int commit = state->Commits;
    std::optional<SaveFailure> failure;
    try {
        co_await client.SaveChangesAsync();
    } catch (const std::exception& error) {
        failure = Describe(error, std::current_exception());
    }
    // Saves reach the disk in their order, so a later one that is kept holds the fields of this one too.
    if (!failure) state->Kept = std::max(state->Kept, commit);
    state->SetFailure(&FirestoreClient::SaveState::DiskFailure, std::move(failure));
    co_return !state->DiskFailure;
}

Task<> RetryUntilKept(DbClient client, std::shared_ptr<FirestoreClient::SaveState> state) {
    state->Retrying = true;
    // Clears the flag however the coroutine ends, so that a later failure can start a new loop.
    const Subscription retrying([state] { state->Retrying = false; });
    while (state->DiskFailure && !state->Dropped) {
        co_await DelayReal(RetrySeconds);
        // Another commit may have succeeded during the delay, or the client may have gone.
        if (!state->DiskFailure || state->Dropped) break;
        // Sends the fields as they are now and counts for the newest commit, so one loop serves
        // all the failed saves.
        co_await Save(client, state);
    }
}

Task<> Commit(DbClient client, std::shared_ptr<FirestoreClient::SaveState> state) {
    if (!co_await Save(client, state) && !state->Retrying)
        ApplicationTasks().Start(RetryUntilKept(client, state));
}

}  // namespace

// The client is made from DbService, which must therefore be declared before it.
FirestoreClient::FirestoreClient(std::string collectionPath)
    : DbService(std::move(collectionPath)),
      DbClient(DbService.GetWritable()),
      saving(std::make_shared<SaveState>()) {}

FirestoreClient::~FirestoreClient() {
    // Ends only the retries; a save under way still finishes with its own copy of the client.
    saving->Dropped = true;
}

Task<> FirestoreClient::GetDocumentAsync(std::string customId) {
    DbDocument = co_await DbClient.GetMyDocumentAsync(std::move(customId));
    WatchAnswers();
}

Task<> FirestoreClient::GetDocumentAsync(std::string collectionPath, std::string documentPath) {
    DbDocument = co_await DbClient.GetMyDocumentAsync(std::move(collectionPath), std::move(documentPath));
    WatchAnswers();
}

// The state owns the subscription, so the handler never outlives it.
void FirestoreClient::WatchAnswers() {
    // A raw pointer, since a shared one held by the handler would keep the state alive through its
    // own subscription. Loading again replaces the earlier subscription.
    SaveState* const state = saving.get();
    state->Answers = Sdk::DocumentDatabase::WriteAnswered().Subscribe(
        [state, path = DbDocument->Reference()](const std::string& written, const std::string& refusal) {
            if (written != path) return;
            // Stays empty when the server accepted the write, which clears an earlier refusal.
            std::optional<SaveFailure> refused;
            if (!refusal.empty())
                refused = SaveFailure{"the server refused the save of " + path + ": " + refusal, {}};
            state->SetFailure(&FirestoreClient::SaveState::Refusal, std::move(refused));
        });
}

void FirestoreClient::Commit() {
    // Counted before the start, so IsKept is false from this moment until the save is noted as
    // kept.
    ++saving->Commits;
    ApplicationTasks().Start(FirestoreDB::Commit(DbClient, saving));
}

bool FirestoreClient::IsKept() const {
    // True before the first commit, when both are 0. A refusal by the server makes it false even
    // if the disk has every save.
    return saving->Kept == saving->Commits && !saving->Failure;
}

const std::optional<SaveFailure>& FirestoreClient::Failure() const {
    return saving->Failure;
}

Event<>& FirestoreClient::SaveStateChanged() {
    return saving->Changed;
}

DbDocument& FirestoreClient::Loaded() const {
    if (!DbDocument) throw InvalidOperationException("No document is loaded: await GetDocumentAsync first.");
    return *DbDocument;
}

Task<std::shared_ptr<FirestoreClient>> FirestoreClientFactory::CreateClient(std::function<void()> onExit) {
    // Checked before anything is loaded, as the callback is needed only by the last step.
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
    // Copied here, because the next line moves it. As the client's root it also decides where the
    // document is read from.
    const auto client = std::make_shared<FirestoreClient>(collectionPath);
    co_await client->GetDocumentAsync(std::move(collectionPath), std::move(documentPath));
    co_return client;
}

void FirestoreClientFactory::SetLocalCachedBytes(std::int64_t cacheMegaBytes) {
    // The factor is 64 bits wide, so the product is too: 64 gives 67108864 bytes.
    Sdk::DocumentDatabase::Instance().SetCacheSizeBytes(cacheMegaBytes * 1024 * 1024);
}

}  // namespace Korvin::FirestoreDB
