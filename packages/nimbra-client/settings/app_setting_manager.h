// Fetches the backend's settings document and answers questions about it. It is kept in memory only.
#pragma once

#include <utility>
#include <vector>

#include "packages/nimbra-core/app_setting.h"
#include "packages/nimbra-core/common/version.h"
#include "packages/nimbra-core/logging/logger.h"

namespace Nimbra::V2::Client {

class AppSettingManager : public std::enable_shared_from_this<AppSettingManager> {
public:
    AppSettingManager(Core::Logger& appLogger, Core::Version version);

    const Core::Version AppVersion;
    const Core::LoggerPtr Logger;

    // When it fails, the document from before stays.
    Engine::Task<> RefreshAsync();

    // These throw InvalidOperationException when the server's document was null.
    const Core::AppSetting& GetCache() const;
    std::optional<Core::AppVersionState> GetAppVersionState(const Core::Version& version) const;
    std::optional<Core::AppVersionState> GetCurrentAppVersionState() const {
        return GetAppVersionState(AppVersion);
    }
    // The later versions that are open to everyone on this platform, lowest first.
    std::vector<std::pair<Core::Version, Core::AppVersionState>> GetNewVersions() const;

private:
    std::optional<Core::AppSetting> cache = Core::AppSetting();
};

}  // namespace Nimbra::V2::Client
