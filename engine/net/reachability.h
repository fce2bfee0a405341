// Whether the device has a network at all. It is only a flag, and makes no traffic: scenarios and tests
// switch it off, and every request then ends without an answer.
#pragma once

#include <atomic>

namespace Engine {

class Reachability {
public:
    static bool IsReachable() { return reachable; }
    // Wakes the socket thread, which ends the exchanges under way when the network goes.
    static void SetReachable(bool value);

private:
    static inline std::atomic<bool> reachable = true;
};

}  // namespace Engine
