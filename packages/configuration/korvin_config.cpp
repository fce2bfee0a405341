#include "packages/configuration/korvin_config.h"

#include "engine/core/format.h"
#include "packages/configuration/emulator_detector_plugin.h"
#include "packages/configuration/korvin_config_asset.h"

namespace Korvin::KorvinConfig {

std::string Env::GetEnvDefinitionStrings() {
    return Engine::Format("{0}\n", EnvFlags);
}

int Game::Id() {
    return KorvinConfigAsset::GameId();
}

bool Game::HasId() {
    return KorvinConfigAsset::IsGameIdAssigned();
}

std::string EmulatorInfo::GetDeviceModel() {
    return EmulatorDetectorPlugin::IsDetected() ? "emulator" : Sdk::DeviceModel();
}

}  // namespace Korvin::KorvinConfig
