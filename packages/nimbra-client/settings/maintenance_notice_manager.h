// Whether the running version has a maintenance notice in force, by the latest settings, and what it says.
#pragma once

#include "packages/nimbra-client/settings/app_setting_manager.h"

namespace Nimbra::V2::Client {

namespace MaintenanceNoticeExtensions {
// In that language, else in the notice's default one, else in English.
std::optional<std::string> TryGetMessage(const std::optional<Core::MaintenanceNotice>& notice,
                                         const std::string& language);
// In the device's language.
std::optional<std::string> TryGetMessage(const std::optional<Core::MaintenanceNotice>& notice);
}  // namespace MaintenanceNoticeExtensions

class MaintenanceNoticeManager {
public:
    explicit MaintenanceNoticeManager(std::shared_ptr<const AppSettingManager> settings);

    // The time must be UTC. A notice is in force from its start until just before its end.
    std::optional<Core::MaintenanceNotice> GetMaintenanceNotice(
        Engine::DateTime dateTime = Engine::DateTime::UtcNow()) const;

    std::optional<std::string> TryGetMessage(const std::string& language) const {
        return MaintenanceNoticeExtensions::TryGetMessage(GetMaintenanceNotice(), language);
    }
    std::optional<std::string> TryGetMessage() const {
        return MaintenanceNoticeExtensions::TryGetMessage(GetMaintenanceNotice());
    }

private:
    std::shared_ptr<const AppSettingManager> settings;
};

}  // namespace Nimbra::V2::Client
