// The native emulator detector, and the device's model. The stand-in detects nothing.
#pragma once

#include <string>

#include "sdk/replaceable.h"

namespace Sdk {

struct HardwareProps {
    std::string Product, Manufacturer, Bootloader, Device, Hardware, Abi;
};

class EmulatorDetector : public Replaceable<EmulatorDetector> {
public:
    static std::unique_ptr<EmulatorDetector> CreateStandIn();

    virtual bool IsDetected() = 0;
    virtual std::string DetailReason() = 0;
    virtual Sdk::HardwareProps HardwareProps() = 0;
};

// Such as "Linux x86_64".
std::string DeviceModel();

}  // namespace Sdk
