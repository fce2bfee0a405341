/*
 * Serves reads, writes and listeners through the device copy, and moves writes and newer revisions
 * between it and the server in background tasks. A read first stores what the server answered,
 * then returns what the device has, so that queued writes show in it. A write goes to disk, and a
 * single sending loop takes the oldest entry, sends it and settles it on disk. The database object
 * hands its calls to a shared synchroniser, whose flags record whether the loop runs, how it ended
 * and whether the queue may have grown. One cancellation token ends the loop and the listeners
 * together.
 */
#include "sdk/cloud/document_database.h"

#include "engine/core/log.h"
#include "engine/core/serial_jobs.h"
#include "engine/core/task_scope.h"
#include "engine/core/waits.h"
#include "engine/host/data_folder.h"
#include "sdk/cloud/cloud_auth.h"
#include "sdk/cloud/device_copy.h"
#include "sdk/cloud/document_server.h"

namespace Sdk {
using namespace Engine;

namespace {

constexpr double RetrySeconds = 2;

std::optional<std::string> CurrentAccount() {
    const auto user = CloudAuth::Instance().CurrentUser();
    return user ? std::optional(user->UserId) : std::nullopt;
}

// Keeps the device copy and the server in step. Each of its tasks holds it alive.
class Synchroniser : public std::enable_shared_from_this<Synchroniser> {
public:
    Task<DocumentSnapshot> Get(std::string path) {
        const auto self = shared_from_this();
        const std::string account = BeginUse();
        StartSending();
        const DocumentAnswer answer = co_await DocumentServer::Read(account, path, ending.Token());
        if (answer.Refused) throw DocumentDatabaseException(path + ": " + answer.Error);
        // Without an answer from the server there is nothing to store, and the device copy alone
        // decides. A document known not to exist still comes back, with null fields; an empty
        // result means that neither side could tell.
        const auto document = co_await StoreAndRead(account, path, answer.Document);
        if (!document)
            throw DocumentDatabaseException(
                path + " is not on this device, and the server did not give it: " + answer.Error);
        co_return DocumentSnapshot{path, document->Fields};
    }

    Task<> Write(DocumentWrite write) {
        const auto self = shared_from_this();
        const std::string account = BeginUse();
        if (write.Kind != DocumentWrite::Operation::Delete && !write.Fields.is_object())
            throw DocumentDatabaseException(write.Path + ": the fields are not a JSON object.");
        // The loop looks for its work on disk, so it is woken after the write is stored there. The
        // returned task therefore waits for the disk and not for the server.
        co_await OnDisk(
            [account, write = std::move(write)](DeviceCopy& copy) { copy.Enqueue(account, write); });
        StartSending();
    }

    Task<std::optional<DocumentSnapshot>> GetLastUsersCopy(std::string collection) {
        const auto self = shared_from_this();
        // BeginUse is left out, because this must work with nobody signed in. The call does not
        // count as a use either.
        if (ending.IsCancellationRequested()) throw DocumentDatabaseException("The database was terminated.");
        const auto found =
            co_await OnDisk([collection](DeviceCopy& copy) { return copy.ReadLastUsers(collection); });
        if (!found) co_return std::nullopt;
        co_return DocumentSnapshot{collection + "/" + found->first, found->second.Fields};
    }

    // Each turn waits for one run of the sending loop. The loop retries lost connections by
    // itself, so this can last as long as the device is offline. A failed run or another user ends
    // the wait with an exception; otherwise the queue is read again, for writes added meanwhile.
    Task<> WaitForPendingWrites() {
        const auto self = shared_from_this();
        const std::string account = BeginUse();
        while (co_await OldestWrite(account)) {
            StartSending();
            co_await WaitUntil([this] { return !sending; });
            if (sendFailed || BeginUse() != account)
                throw DocumentDatabaseException("The pending writes were not sent.");
        }
    }

    Subscription Listen(std::string path, DocumentDatabase::Listener listener) {
        // Linked to `ending`, so that Terminate stops the listener as well as its own subscription
        // does. The subscription's callback shares ownership of the source, which has to outlive
        // this call.
        const auto stop = std::make_shared<CancellationTokenSource>(
            CancellationTokenSource::CreateLinked({ending.Token()}));
        // BeginUse runs here and not inside Watch, so a terminated database or a missing user
        // throws out of Listen itself.
        ApplicationTasks().Start(Watch(BeginUse(), std::move(path), std::move(listener), stop->Token()));
        return Subscription([stop] { stop->Cancel(); });
    }

    void SetCacheSizeBytes(std::int64_t bytes) {
        if (used) throw DocumentDatabaseException("The cache size can only be set before the first use.");
        deviceCopy->CacheSizeBytes = bytes;
    }

    void Terminate() { ending.Cancel(); }

    Task<> ClearPersistence() {
        if (used && !ending.IsCancellationRequested())
            throw DocumentDatabaseException("The database is still running.");
        co_await OnDisk([](DeviceCopy& copy) { copy.Erase(); });
    }

private:
    std::string BeginUse() {
        if (ending.IsCancellationRequested()) throw DocumentDatabaseException("The database was terminated.");
        // Set before the account is looked up: a call that fails for lack of a user still counts
        // as the first use, and closes SetCacheSizeBytes.
        used = true;
        if (auto account = CurrentAccount()) return std::move(*account);
        throw DocumentDatabaseException("No cloud user is signed in.");
    }

    // Runs the job on the serial disk queue and awaits it inside the try, so that its failure
    // arrives here and leaves as the one exception type that callers expect, with the original
    // attached. The queued job shares ownership of the device copy and does not depend on the
    // synchroniser for it.
    template <class Job>
    Task<std::invoke_result_t<Job&, DeviceCopy&>> OnDisk(Job job) {
        try {
            co_return co_await disk.Run([copy = deviceCopy, job = std::move(job)] { return job(*copy); });
        } catch (const std::exception& error) {
            throw DocumentDatabaseException(error.what(), std::current_exception());
        }
    }

    Task<std::optional<DocumentWrite>> OldestWrite(std::string account) {
        return OnDisk([account](DeviceCopy& copy) { return copy.OldestWrite(account); });
    }

    Task<std::optional<StoredDocument>> StoreAndRead(std::string account, std::string path,
                                                     std::optional<StoredDocument> received) {
        // Storing and reading form one job, so no other disk job comes between them.
        return OnDisk([account, path, received = std::move(received)](DeviceCopy& copy) {
            if (received) copy.Store(account, path, *received);
            return copy.Read(account, path);
        });
    }

    // Also called by reads, with nothing new queued, to restart a loop that ended when its user
    // signed out or the disk failed. A loop that is already running gets no second one beside it,
    // just the flag.
    void StartSending() {
        queueChanged = true;
        if (!sending && !ending.IsCancellationRequested()) ApplicationTasks().Start(SendQueue());
    }

    // One write at a time, and each leaves the queue only after the server has it: sending twice is harmless.
    Task<> SendQueue() {
        const auto self = shared_from_this();
        sending = true;
        sendFailed = false;
        // Clears the flag on every way out, exceptions included. Declared after `self`, it is
        // destroyed before it, while the synchroniser is still alive.
        const Subscription whileRunning([this] { sending = false; });
        try {
            while (const auto account = CurrentAccount()) {
                ending.Token().ThrowIfCancellationRequested();
                // Must be cleared before the disk is asked. Suppose the queue reads as empty, and
                // a write is stored before that result gets back here: StartSending sees `sending`
                // true and starts nothing, but it sets this flag, and the loop goes round again
                // instead of stopping with the write unsent.
                queueChanged = false;
                if (const auto write = co_await OldestWrite(*account)) {
                    co_await Send(*account, *write);
                } else if (!queueChanged) {
                    break;
                }
            }
        } catch (const OperationCanceledException&) {
            sendFailed = true;
        } catch (const DocumentDatabaseException& error) {
            sendFailed = true;
            Log::Error("The cloud save cannot be sent: " + error.Message());
        }
    }

    Task<> Send(std::string account, DocumentWrite write) {
        const DocumentAnswer answer = co_await DocumentServer::Write(account, write, ending.Token());
        // Neither taken nor refused, so the write stays first in the queue. After the pause
        // SendQueue reads the same write again, which keeps the order of the writes, and no event
        // is raised for the failed attempt.
        if (!answer.Document && !answer.Refused) co_return co_await DelayReal(RetrySeconds, ending.Token());
        if (answer.Refused) {
            Log::Error("The server refused a write to " + write.Path + ": " + answer.Error);
            co_await OnDisk([account, write](DeviceCopy& copy) { copy.Refuse(account, write); });
        } else {
            co_await OnDisk([account, write, result = answer.Document](DeviceCopy& copy) {
                copy.Settle(account, write, result);
            });
        }
        // Raised after the disk step, so a handler that reads the document finds the write already
        // settled or marked as refused.
        DocumentDatabase::WriteAnswered().Raise(write.Path, answer.Refused ? answer.Error : std::string());
    }

    // Snapshots come from the device copy, so that an answer which left the server before one of this
    // device's own writes arrived there does not look like somebody else's change.
    Task<> Watch(std::string account, std::string path, DocumentDatabase::Listener listener,
                 CancellationToken token) {
        const auto self = shared_from_this();
        std::optional<StoredDocument> shown;
        std::optional<StoredDocument> received;
        try {
            while (true) {
                // On the first turn `received` is empty, so the listener can get the device's copy
                // before the server is asked.
                auto current = co_await StoreAndRead(account, path, received);
                // The listener may have been stopped, or the user changed, during the disk wait.
                // Nothing suspends between this check and Notify.
                if (token.IsCancellationRequested() || CurrentAccount() != account) co_return;
                // Compares fields and not revisions. If revision 4 was shown with a queued write
                // applied, and the server takes that write as revision 5 with equal fields, the
                // listener hears nothing, yet `shown` moves to 5 and the next wait asks for
                // something later than 5.
                if (current && (!shown || shown->Fields != current->Fields))
                    Notify(listener, {path, current->Fields});
                if (current) shown = std::move(current);
                // With nothing shown yet, -1 lets even revision 0 count as news.
                received = co_await NextRevision(account, path, shown ? shown->Revision : -1, token);
            }
        } catch (const OperationCanceledException&) {
            // The listener was stopped.
        }
    }

    // Nothing once the account has signed out.
    static Task<std::optional<StoredDocument>> NextRevision(std::string account, std::string path,
                                                            std::int64_t known, CancellationToken token) {
        while (CurrentAccount() == account) {
            DocumentAnswer answer = co_await DocumentServer::WaitForChange(account, path, known, token);
            if (answer.Refused) throw DocumentDatabaseException(path + ": " + answer.Error);
            if (!answer.Document) {
                co_await DelayReal(RetrySeconds, token);
            } else if (answer.Document->Revision > known) {
                // An unchanged answer is no failure: the server has already held it back for a
                // while, so the next question follows without a pause.
                co_return std::move(answer.Document);
            }
        }
        co_return std::nullopt;
    }

    static void Notify(const DocumentDatabase::Listener& listener, const DocumentSnapshot& snapshot) {
        // An exception from the listener is logged here, so that it does not end the watch and
        // later changes still arrive.
        try {
            listener(snapshot);
        } catch (const std::exception&) {
            Log::Exception(std::current_exception());
        }
    }

    const std::shared_ptr<DeviceCopy> deviceCopy =
        std::make_shared<DeviceCopy>(DataFolder::Path() / "documents.sqlite");
    SerialJobs disk;
    CancellationTokenSource ending;
    bool used = false;
    bool sending = false;
    // How the latest run of SendQueue ended; each run resets it at its start.
    bool sendFailed = false;
    bool queueChanged = false;
};

class DocumentDatabaseStandIn final : public DocumentDatabase {
public:
    using Operation = DocumentWrite::Operation;

    // Running tasks hold the synchroniser alive themselves, so releasing `sync` would not end
    // them; cancelling does.
    ~DocumentDatabaseStandIn() override { sync->Terminate(); }

    Task<DocumentSnapshot> GetAsync(std::string path) override { return sync->Get(std::move(path)); }
    Task<> SetAsync(std::string path, Json fields) override {
        return sync->Write({Operation::Set, std::move(path), std::move(fields)});
    }
    Task<> UpdateAsync(std::string path, Json fields) override {
        return sync->Write({Operation::Update, std::move(path), std::move(fields)});
    }
    Task<> DeleteAsync(std::string path) override {
        return sync->Write({Operation::Delete, std::move(path)});
    }
    Task<std::optional<DocumentSnapshot>> GetLastUsersCopyAsync(std::string collection) override {
        return sync->GetLastUsersCopy(std::move(collection));
    }
    Task<> WaitForPendingWritesAsync() override { return sync->WaitForPendingWrites(); }
    Subscription Listen(std::string path, Listener listener) override {
        return sync->Listen(std::move(path), std::move(listener));
    }
    void SetCacheSizeBytes(std::int64_t bytes) override { sync->SetCacheSizeBytes(bytes); }
    Task<> TerminateAsync() override { co_return sync->Terminate(); }
    Task<> ClearPersistenceAsync() override { return sync->ClearPersistence(); }

private:
    const std::shared_ptr<Synchroniser> sync = std::make_shared<Synchroniser>();
};

}  // namespace

Event<const std::string&, const std::string&>& DocumentDatabase::WriteAnswered() {
    // One event for the whole process, created at the first call and shared by all database
    // objects.
    static Event<const std::string&, const std::string&> answered;
    return answered;
}

std::unique_ptr<DocumentDatabase> DocumentDatabase::CreateStandIn() {
    return std::make_unique<DocumentDatabaseStandIn>();
}

}  // namespace Sdk
