// The base of an SDK's interface. The process has one implementation of each: the desktop stand-in, unless a
// port or a test installs another. Main thread only.
#pragma once

#include <memory>

namespace Sdk {

// `Interface` supplies `static std::unique_ptr<Interface> CreateStandIn()`.
template <class Interface>
class Replaceable {
public:
    virtual ~Replaceable() = default;

    static Interface& Instance() {
        if (!installed) installed = Interface::CreateStandIn();
        return *installed;
    }
    // Null goes back to a fresh stand-in.
    static void Install(std::unique_ptr<Interface> implementation) { installed = std::move(implementation); }

private:
    static inline std::unique_ptr<Interface> installed;
};

}  // namespace Sdk
