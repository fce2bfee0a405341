/*
 * Writes this device's id into the account's session document and watches that document for a
 * different one. A foreign id ends the watching, shuts the database down, clears its local copy
 * and calls the exit callback. A single process-wide subscription links both halves: each claim
 * replaces it, and leaving drops it.
 */
#include "packages/save-store/firestore_listener.h"

#include "engine/core/task_scope.h"
#include "packages/auth-session/korvin_uuid.h"
#include "packages/save-store/firestore_client.h"
#include "packages/save-store/store_log.h"

namespace Korvin::FirestoreDB {
using namespace Engine;

namespace {

Subscription listenerRegistration;

bool NamesAnotherDevice(const Sdk::DocumentSnapshot& snapshot, const std::string& deviceId) {
    // A missing document or an absent session field counts as no claim, so neither makes this
    // device leave.
    if (!snapshot.Exists()) return false;
    const auto session =
        FromJson<std::optional<Session>>(snapshot.Fields.value(FirestorePath::DbSession, Json()));
    return session && session->DeviceGuid != deviceId;
}

// The game must hear of it whatever goes wrong here, or play would go on unsaved.
Task<> LeaveAccount(std::function<void()> onExit) {
    // Dropped before the shutdown, so that later snapshots do not start another exit.
    listenerRegistration.Reset();
    try {
        co_await Sdk::DocumentDatabase::Instance().TerminateAsync();
        // Firestore clears its persistence only while it is not running, hence the termination
        // first.
        co_await Sdk::DocumentDatabase::Instance().ClearPersistenceAsync();
    } catch (const std::exception& error) {
        FirestoreDBKLog::Error("The device copy could not be cleared. " + DescribeError(error));
    }
    onExit();
}

}  // namespace

Task<> FirestoreListener::CheckDuplicateLoginAsync(std::function<void()> onExit) {
    const auto guard = co_await FirestoreClientFactory::CreateClient(FirestorePath::FdbCollectionPath(),
                                                                     FirestorePath::SessionName);
    const std::string deviceId = KorvinUUID::GetUniqueId();
    const auto session = guard->GetOrAddData<Session>();

    listenerRegistration.Reset();
    // The first event shows the state from before this device's claim.
    listenerRegistration = guard->DbDocument->Listen(
        [deviceId, onExit, isFirst = true](const Sdk::DocumentSnapshot& snapshot) mutable {
            // If the document names A and this device is B, the snapshot with A is skipped, B's
            // own claim matches, and a later C starts the exit.
            if (std::exchange(isFirst, false)) return;
            if (NamesAnotherDevice(snapshot, deviceId)) ApplicationTasks().Start(LeaveAccount(onExit));
        });

    if (session->DeviceGuid.empty() || session->DeviceGuid != deviceId) {
        session->DeviceGuid = deviceId;
        guard->Commit();
    }
}

}  // namespace Korvin::FirestoreDB
