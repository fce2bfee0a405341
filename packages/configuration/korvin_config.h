// What this build is: its environment, its platform and its game.
#pragma once

#include <boost/describe/enum.hpp>
#include <string>

namespace Korvin {

enum class AppEnv { UNSET, DEV, QA, PROD };
BOOST_DESCRIBE_ENUM(AppEnv, UNSET, DEV, QA, PROD)

enum class PlatformType { NotSupported, Editor, Android, IOS, StandAlone, WebGL };
BOOST_DESCRIBE_ENUM(PlatformType, NotSupported, Editor, Android, IOS, StandAlone, WebGL)

namespace KorvinConfig {

// From the build preset.
namespace Env {
enum class EnvDefinitionFlags { None = 0, DEV = 1, QA = 2, PROD = 4 };
BOOST_DESCRIBE_ENUM(EnvDefinitionFlags, None, DEV, QA, PROD)

inline constexpr EnvDefinitionFlags EnvFlags = EnvDefinitionFlags::TOVRENHAL_APP_ENV;
inline constexpr AppEnv Current = AppEnv::TOVRENHAL_APP_ENV;
inline constexpr bool IsUnset = Current == AppEnv::UNSET, IsDevelopment = Current == AppEnv::DEV,
                      IsQa = Current == AppEnv::QA, IsProduction = Current == AppEnv::PROD;

// The names of the flags, each on a line of its own.
std::string GetEnvDefinitionStrings();
}  // namespace Env

// The packages are told Android, whose SDKs the stand-ins replace.
namespace Platform {
inline constexpr PlatformType Current = PlatformType::Android;
inline constexpr bool IsAndroid = true, IsIOS = false, IsWebGL = false, IsNotSupported = false;
inline constexpr bool IsEditor = false, IsEditorWindows = false, IsEditorMac = false, IsEditorLinux = false;
inline constexpr bool IsStandAlone = false, IsStandAloneWindows = false, IsStandAloneMac = false,
                      IsStandAloneLinux = false;
}  // namespace Platform

namespace Build {
inline constexpr bool IsAheadOfTime = true, IsJustInTime = false, IsServer = false, IsDevelopment = false;
}

namespace Game {
inline constexpr const char* ApplicationIdentifier = "com.brackmoor.aos.tovrenhal";

// From KorvinConfigAsset.
int Id();
bool HasId();
}  // namespace Game

namespace EmulatorInfo {
// "emulator" on one.
std::string GetDeviceModel();
inline std::string DeviceModel() {
    return GetDeviceModel();
}
}  // namespace EmulatorInfo

}  // namespace KorvinConfig
}  // namespace Korvin
