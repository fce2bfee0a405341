// The backend's settings document, as the client sees it, and what the client asks of it. The records and
// their reader are shared with the services that serve the document.
#pragma once

#include "engine/core/app_settings.h"

namespace Nimbra::V2::Core {

using Engine::AppSettings::AppSetting;
using Engine::AppSettings::AppVersionState;
using Engine::AppSettings::MaintenanceNotice;
using Engine::AppSettings::ResourceVersions;
using Engine::AppSettings::ResourceVersionState;
using Engine::AppSettings::ServerOpenType;
using Engine::AppSettings::SettingDate;

namespace AppSettingExtensions {

// On the platform of this build.
ServerOpenType GetServerOpenType(const AppVersionState& state);
// Both throw NotImplementedException for a value without a name.
bool CanTryLogin(ServerOpenType type);
bool IsPublicOpenType(ServerOpenType type);
std::optional<ResourceVersionState> GetResourceVersion(const std::optional<AppVersionState>& state,
                                                       const std::string& category);

}  // namespace AppSettingExtensions
}  // namespace Nimbra::V2::Core
