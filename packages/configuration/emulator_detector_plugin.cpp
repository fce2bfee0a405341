#include "packages/configuration/emulator_detector_plugin.h"

#include "engine/core/format.h"
#include "packages/configuration/config_klog.h"

namespace Korvin::EmulatorDetectorPlugin {
namespace {

template <class Answer>
Answer Ask(Answer (Sdk::EmulatorDetector::*question)(), const char* name, Answer neutral) {
    try {
        return (Sdk::EmulatorDetector::Instance().*question)();
    } catch (const std::exception& error) {
        ConfigKLog::Warning(
            Engine::Format("[EmulatorDetector] Error during {0} call: {1}", name, error.what()));
        return neutral;
    }
}

}  // namespace

bool IsDetected() {
    static const bool answer = Ask(&Sdk::EmulatorDetector::IsDetected, "IsDetected", false);
    return answer;
}

std::string GetDetailReason() {
    static const auto answer =
        Ask<std::string>(&Sdk::EmulatorDetector::DetailReason, "GetDetailReason", "Error");
    return answer;
}

Sdk::HardwareProps GetHardwareProps() {
    static const auto answer = Ask(&Sdk::EmulatorDetector::HardwareProps, "GetHardwareProps", {});
    return answer;
}

}  // namespace Korvin::EmulatorDetectorPlugin
