// Asks the native emulator detector each question once. A failure is a warning and a neutral answer.
#pragma once

#include "sdk/device/emulator_detector.h"

namespace Korvin::EmulatorDetectorPlugin {

bool IsDetected();
std::string GetDetailReason();
Sdk::HardwareProps GetHardwareProps();

}  // namespace Korvin::EmulatorDetectorPlugin
