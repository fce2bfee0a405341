#include "sdk/device/emulator_detector.h"

#include <sys/utsname.h>

namespace Sdk {
namespace {

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

class EmulatorDetectorStandIn final : public EmulatorDetector {
public:
    bool IsDetected() override { return false; }
    std::string DetailReason() override { return "not detected"; }
    Sdk::HardwareProps HardwareProps() override {
        return {.Product = System().sysname, .Abi = System().machine};
    }
};

}  // namespace

std::unique_ptr<EmulatorDetector> EmulatorDetector::CreateStandIn() {
    return std::make_unique<EmulatorDetectorStandIn>();
}

std::string DeviceModel() {
    return std::string(System().sysname) + " " + System().machine;
}

}  // namespace Sdk
