// The cloud document database. A document is a JSON object at a path such as "user/<account>", and only the
// cloud user of that name may reach it. The stand-in talks to the local services, and keeps a copy of the
// documents and a queue of unsent writes on the device.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/core/subscription.h"
#include "engine/core/task.h"
#include "sdk/replaceable.h"

namespace Sdk {

struct DocumentSnapshot {
    std::string Path;
    // An object, or null when there is no such document.
    Engine::Json Fields;

    bool Exists() const { return Fields.is_object(); }
};

class DocumentDatabaseException : public Engine::Exception {
public:
    using Exception::Exception;
};

// The tasks fail with DocumentDatabaseException.
class DocumentDatabase : public Replaceable<DocumentDatabase> {
public:
    static std::unique_ptr<DocumentDatabase> CreateStandIn();

    // From the server, else from the device copy, with this device's unsent writes applied. With neither it
    // fails: a document never reads as absent for lack of a connection.
    virtual Engine::Task<DocumentSnapshot> GetAsync(std::string path) = 0;

    // A write is done once it is on the device's disk. Writes reach the server in the order of the calls, as
    // soon as it can be reached and their user is signed in.
    virtual Engine::Task<> SetAsync(std::string path, Engine::Json fields) = 0;
    // Replaces the given top-level fields of a document that exists.
    virtual Engine::Task<> UpdateAsync(std::string path, Engine::Json fields) = 0;
    virtual Engine::Task<> DeleteAsync(std::string path) = 0;
    // For a start that has lost its record of who signed in: the device's copy of `collection/<user>` for the
    // user that this device wrote for last (else stored a document of last), with the unsent writes applied.
    // Nothing when the device holds no such document.
    virtual Engine::Task<std::optional<DocumentSnapshot>> GetLastUsersCopyAsync(std::string collection) = 0;

    // Until the server has all of the current user's writes: offline, for as long as that lasts.
    virtual Engine::Task<> WaitForPendingWritesAsync() = 0;

    // The listener gets one first snapshot, never inside this call, and then one for each change.
    using Listener = std::function<void(const DocumentSnapshot&)>;
    virtual Engine::Subscription Listen(std::string path, Listener listener) = 0;

    // Only before the first use.
    virtual void SetCacheSizeBytes(std::int64_t bytes) = 0;
    // Ends the listeners and the sending. Every later read and write fails.
    virtual Engine::Task<> TerminateAsync() = 0;
    // Erases the device copy and the unsent writes. Only before the first use or after TerminateAsync.
    virtual Engine::Task<> ClearPersistenceAsync() = 0;

    // Raised as the server answers a write: with the document's path, and the reason when it refused the
    // write, blank when it took it. A refused write stays on the device, where reads see it, until the server
    // takes a later write of its document.
    static Engine::Event<const std::string&, const std::string&>& WriteAnswered();
};

}  // namespace Sdk
