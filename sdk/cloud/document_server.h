// The document database stand-in's calls to the local services, made in the name of one account. Only
// cancellation throws.
#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/task.h"
#include "sdk/cloud/device_copy.h"

namespace Sdk {

struct DocumentAnswer {
    // As the server has it now. Without it, `Error` says why.
    std::optional<StoredDocument> Document;
    std::string Error;
    // The server itself said no, and will again. Any other failure may pass.
    bool Refused = false;
};

namespace DocumentServer {

Engine::Task<DocumentAnswer> Read(std::string account, std::string path, Engine::CancellationToken token);
// Answers when there is a later revision, or unchanged after a few seconds.
Engine::Task<DocumentAnswer> WaitForChange(std::string account, std::string path, std::int64_t revision,
                                           Engine::CancellationToken token);
Engine::Task<DocumentAnswer> Write(std::string account, const DocumentWrite& write,
                                   Engine::CancellationToken token);

}  // namespace DocumentServer
}  // namespace Sdk
