// The base of an SDK's interface. The process has one implementation of each: the desktop stand-in, unless a
// port or a test installs another. What is installed serves the application's run. Main thread only.
#pragma once

#include <memory>

#include "engine/scene/frame_loop.h"

namespace Sdk {

// `Interface` supplies `static std::unique_ptr<Interface> CreateStandIn()`.
template <class Interface>
class Replaceable {
public:
    virtual ~Replaceable() = default;

    static Interface& Instance() {
        ForgetWhenStopped();
        if (!installed) installed = Interface::CreateStandIn();
        return *installed;
    }
    // Null goes back to a fresh stand-in.
    static void Install(std::unique_ptr<Interface> implementation) {
        ForgetWhenStopped();
        installed = std::move(implementation);
    }

private:
    static void ForgetWhenStopped() {
        static const Engine::Subscription forgetting =
            Engine::FrameLoop::Stopped().Subscribe([] { installed.reset(); });
    }

    static inline std::unique_ptr<Interface> installed;
};

}  // namespace Sdk
