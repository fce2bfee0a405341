/*
 * Calls the configured cloud function for the settings, keeps the parsed result in memory and
 * looks app versions up in it. The queries go through GetCache and so see the document of the last
 * successful RefreshAsync, or a default one before the first.
 */
#include "packages/nimbra-client/settings/app_setting_manager.h"

#include <algorithm>

#include "packages/nimbra-client/pack/nimbra_config_asset.h"
#include "sdk/cloud/cloud_app.h"

namespace Nimbra::V2::Client {
using namespace Engine;
using namespace Core;

AppSettingManager::AppSettingManager(Core::Logger& appLogger, Version version)
    : AppVersion(std::move(version)), Logger(appLogger.CreateChild("AppSettingManager")) {
    if (AppVersion.Components.empty()) throw ArgumentNullException("version");
}

Task<> AppSettingManager::RefreshAsync() {
    // Keeps the manager alive across the awaits even if the caller lets go of it; it must
    // therefore be owned by a shared_ptr.
    const auto self = shared_from_this();
    const Sdk::DependencyStatus status = co_await Sdk::CloudApp::Instance().CheckDependenciesAsync();
    if (status != Sdk::DependencyStatus::Available)
        throw Sdk::CloudException(static_cast<int>(status), EnumName(status));

    const auto config = NimbraConfigAsset::Load();
    const Json result = co_await Sdk::CloudApp::Instance().CallFunctionAsync(config->FirebaseRegion(),
                                                                             config->FirebaseFunctionName());
    try {
        // The reply is a JSON string that itself holds JSON text, hence the two decodings. The
        // cache is assigned only after both succeed.
        cache = Engine::AppSettings::ReadAppSetting(ParseJson(FromJson<std::string>(result)));
    } catch (JsonException& error) {
        error.SetMessage("The app settings cannot be read: " + error.Message());
        throw;
    }
    if (Logger->IsEnabled(LogLevel::Debug)) Logger->InternalDebug("refresh", ToJson(cache));
}

const Core::AppSetting& AppSettingManager::GetCache() const {
    if (!cache) throw InvalidOperationException("cache is empty. please call 'RefreshAsync' first");
    return *cache;
}

std::optional<AppVersionState> AppSettingManager::GetAppVersionState(const Version& version) const {
    const auto& versions = GetCache().AppVersions;
    const auto found = versions.find(version.ToString());
    // A version that is not listed and one listed with null look the same to the caller.
    return found == versions.end() ? std::nullopt : found->second;
}

std::vector<std::pair<Version, AppVersionState>> AppSettingManager::GetNewVersions() const {
    using namespace AppSettingExtensions;
    std::vector<std::pair<Version, AppVersionState>> newer;
    for (const auto& [text, state] : GetCache().AppVersions) {
        const auto version = Version::TryParse(text);
        if (version && *version > AppVersion && state && !state->IsReview &&
            IsPublicOpenType(GetServerOpenType(*state)))
            newer.emplace_back(*version, *state);
    }
    // The keys are text, where "1.10" sorts before "1.9"; the parsed versions give the real order.
    std::ranges::stable_sort(newer, {}, &std::pair<Version, AppVersionState>::first);
    return newer;
}

}  // namespace Nimbra::V2::Client
