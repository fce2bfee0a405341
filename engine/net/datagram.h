// One question and its answer over UDP.
#pragma once

#include <string>

#include "engine/core/bytes.h"
#include "engine/core/cancellation.h"
#include "engine/core/task.h"

namespace Engine {

// The first address of a host, at a port.
struct DatagramPeer {
    std::string Host;
    int Family = 0;
    // The socket address, as the system lays it out.
    Bytes Address;
};

// Throws KeyNotFoundException when the host has no address, or IOException when there is no network.
Task<DatagramPeer> FindDatagramPeer(std::string host, int port);
// Throws TimeoutException, or IOException.
Task<Bytes> ExchangeDatagram(DatagramPeer peer, Bytes question, double timeoutSeconds,
                             CancellationToken token = {});

}  // namespace Engine
