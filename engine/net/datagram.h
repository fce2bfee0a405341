// One question and its answer over UDP.
#pragma once

#include <string>

#include "engine/core/bytes.h"
#include "engine/core/cancellation.h"
#include "engine/core/task.h"

namespace Engine {

// Asks the host's first address. Throws KeyNotFoundException when it has none, TimeoutException, or
// IOException.
Task<Bytes> ExchangeDatagram(std::string host, int port, Bytes question, double timeoutSeconds,
                             CancellationToken token = {});

}  // namespace Engine
