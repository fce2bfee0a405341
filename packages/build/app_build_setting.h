// The application's identity and build time, as a build pipeline records them. The game does not read it.
#pragma once

#include "packages/settings-assets/zombie_object.h"

namespace Korvin::Build {

inline constexpr ZombieAssetSetting BuildAssetSetting{.AssetFolder = "Assets/Korvin/Resources/BuildSettings"};

class AppBuildSetting : public ZombieObject<AppBuildSetting> {
public:
    static constexpr ZombieAssetSetting AssetSetting = BuildAssetSetting;

    const std::string& CompanyIdentifier() const { return _companyIdentifier; }
    const std::string& AppIdentifier() const { return _appIdentifier; }
    const std::string& AppVersion() const { return _appVersion; }
    // Whether the bundle ids below replace the default ones.
    bool OverrideAndroidBundleId() const { return _overrideAndroidBundleId; }
    bool OverrideIOSBundleId() const { return _overrideIOSBundleId; }
    const std::string& AndroidBundleId() const { return _androidBundleId; }
    const std::string& IosBundleId() const { return _iOSBundleId; }
    Engine::DateTime BuildTimeUtc() const {
        return Engine::DateTime(_buildTimeUtcTicks, Engine::DateTimeKind::Utc);
    }
    Engine::DateTime BuildTimeLocal() const { return BuildTimeUtc().ToLocalTime(); }

private:
    std::string _companyIdentifier, _appIdentifier = "myapp", _appVersion;
    bool _overrideAndroidBundleId = false, _overrideIOSBundleId = false;
    std::string _androidBundleId, _iOSBundleId;
    std::int64_t _buildTimeUtcTicks = 0;

    BOOST_DESCRIBE_CLASS(AppBuildSetting, (), (), (),
                         (_companyIdentifier, _appIdentifier, _appVersion, _overrideAndroidBundleId,
                          _overrideIOSBundleId, _androidBundleId, _iOSBundleId, _buildTimeUtcTicks))
};

}  // namespace Korvin::Build
