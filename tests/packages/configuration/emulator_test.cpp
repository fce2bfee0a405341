/*
 * Installs a fake emulator detector and checks the device model that the configuration reports.
 * One detector answers and the other throws from each method, which shows that a failure falls
 * back to the real model and to default details.
 */
#include "engine/core/errors.h"
#include "packages/configuration/emulator_detector_plugin.h"
#include "packages/configuration/korvin_config.h"
#include "tests/support/engine/engine_test.h"

namespace Korvin {
namespace {

struct Detector : Sdk::EmulatorDetector {
    explicit Detector(bool works) : Works(works) {}

    template <class T>
    T Answer(T value) const {
        // Each override passes its value through here, so one flag makes all three fail alike.
        if (!Works) throw Engine::IOException("no library");
        return value;
    }
    bool IsDetected() override { return Answer(true); }
    std::string DetailReason() override { return Answer("virtual hardware"); }
    Sdk::HardwareProps HardwareProps() override { return Answer(Sdk::HardwareProps{.Product = "virtual"}); }

    bool Works;
};

TEST(Emulator, IsReportedInPlaceOfTheModel) {
    Sdk::EmulatorDetector::Install(std::make_unique<Detector>(true));
    EXPECT_EQ(KorvinConfig::EmulatorInfo::DeviceModel(), "emulator");
}

TEST(Emulator, ABrokenDetectorCostsOneWarning) {
    const Testing::LogCapture log;
    Sdk::EmulatorDetector::Install(std::make_unique<Detector>(false));
    // Reading twice shows that the failure is remembered: both reads give the real model, but one
    // warning is logged.
    for (int read = 0; read < 2; ++read)
        EXPECT_EQ(KorvinConfig::EmulatorInfo::DeviceModel(), Sdk::DeviceModel());
    EXPECT_EQ(
        log.Text(),
        "KLog|WARNING|Korvin.Configuration|[EmulatorDetector] Error during IsDetected call: no library\n");
    // These calls come after the log has been compared, so anything they write does not count
    // against the single warning.
    EXPECT_EQ(EmulatorDetectorPlugin::GetDetailReason(), "Error");
    EXPECT_EQ(EmulatorDetectorPlugin::GetHardwareProps().Product, "");
}

}  // namespace
}  // namespace Korvin
