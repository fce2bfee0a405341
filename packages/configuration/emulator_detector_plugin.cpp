#include "packages/configuration/emulator_detector_plugin.h"

#include <optional>

#include "engine/core/format.h"
#include "engine/scene/frame_loop.h"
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

std::optional<bool> detected;
std::optional<std::string> detailReason;
std::optional<Sdk::HardwareProps> hardwareProps;

// Each answer is asked for once in a run of the application.
template <class Answer>
const Answer& Kept(std::optional<Answer>& kept, Answer (Sdk::EmulatorDetector::*question)(), const char* name,
                   Answer neutral) {
    static const Engine::Subscription forgetting = Engine::FrameLoop::Stopped().Subscribe([] {
        detected.reset();
        detailReason.reset();
        hardwareProps.reset();
    });
    if (!kept) kept = Ask(question, name, std::move(neutral));
    return *kept;
}

}  // namespace

bool IsDetected() {
    return Kept(detected, &Sdk::EmulatorDetector::IsDetected, "IsDetected", false);
}

std::string GetDetailReason() {
    return Kept<std::string>(detailReason, &Sdk::EmulatorDetector::DetailReason, "GetDetailReason", "Error");
}

Sdk::HardwareProps GetHardwareProps() {
    return Kept(hardwareProps, &Sdk::EmulatorDetector::HardwareProps, "GetHardwareProps", {});
}

}  // namespace Korvin::EmulatorDetectorPlugin
