#include "packages/nimbra-core/app_setting.h"

#include "packages/configuration/korvin_config.h"

namespace Nimbra::V2::Core {
using namespace Engine;

ServerOpenType AppSettingExtensions::GetServerOpenType(const AppVersionState& state) {
    switch (Korvin::KorvinConfig::Platform::Current) {
        case Korvin::PlatformType::Editor: return ServerOpenType::InternalOpen;
        case Korvin::PlatformType::Android: return state.AosServerStatus;
        case Korvin::PlatformType::IOS: return state.IosServerStatus;
        default: return ServerOpenType::Close;
    }
}

bool AppSettingExtensions::CanTryLogin(ServerOpenType type) {
    return IsPublicOpenType(type) || type == ServerOpenType::InternalOpen;
}

bool AppSettingExtensions::IsPublicOpenType(ServerOpenType type) {
    if (type < ServerOpenType::Open || type > ServerOpenType::PreClose)
        throw NotImplementedException(EnumName(type));
    return type == ServerOpenType::Open || type == ServerOpenType::PreClose;
}

std::optional<ResourceVersionState> AppSettingExtensions::GetResourceVersion(
    const std::optional<AppVersionState>& state, const std::string& category) {
    if (!state || !state->Resources.contains(category)) return std::nullopt;
    return state->Resources.at(category);
}

}  // namespace Nimbra::V2::Core
