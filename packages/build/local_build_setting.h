// A developer's build choices, and the arguments that start a build pipeline with them.
#pragma once

#include <array>
#include <vector>

#include "engine/core/strings.h"
#include "packages/build/app_build_setting.h"

namespace Korvin::Build {

// Not numbered like AppEnv.
enum class BuildMode { DEV, QA, PROD };
BOOST_DESCRIBE_ENUM(BuildMode, DEV, QA, PROD)

enum class CreateSymbolMode { DISABLED, PUBLIC, DEBUGGING };
BOOST_DESCRIBE_ENUM(CreateSymbolMode, DISABLED, PUBLIC, DEBUGGING)

struct LocalBuildSetting : ZombieObject<LocalBuildSetting> {
    struct NameValue {
        std::string Name, Value;

        static NameValue Create(std::string name, std::string value) {
            return {std::move(name), std::move(value)};
        }
        std::string NameLower() const { return Engine::ToLower(Name); }
    };

    static constexpr ZombieAssetSetting AssetSetting = BuildAssetSetting;

    // The texts of RunInXcodeAs and of CreateSymbolMode, by their values; any other value has the first.
    static constexpr std::array<const char*, 2> RunInXcodeAsTexts = {"Release", "Debug"};
    static constexpr std::array<const char*, 3> CreateSymbolModeTexts = {"Disabled", "Public", "Debugging"};

    Build::BuildMode BuildMode = Build::BuildMode::DEV;
    // The pipeline fills the placeholders.
    std::string OutputDir = "Output/{BuildTarget}";
    std::string OutputFileName = "{ProductName}_{AppVersion}_{BuildTime}";
    // 1 for Debug, else Release.
    int RunInXcodeAs = 0;
    bool ExportProject = false, SymlinkSources = false, Development = false, ScriptDebugging = false;
    bool WaitForManagedDebugger = false, AutoconnectProfiler = false, DeepProfilingSupport = false;
    bool ScriptsOnlyBuild = false, Aab = false, Pad = false, AheadOfTime = false;
    CreateSymbolMode CreateSymbolsZip = CreateSymbolMode::DISABLED;
    bool ManagedExportCompliance = false;
    std::vector<NameValue> PlayerSettingsValues, AndroidValues, iOSValues, SplashSettingsValues;

    // Each name is followed by its value, unquoted.
    std::vector<std::string> CreateArguments(const std::string& buildTarget) const;
};
BOOST_DESCRIBE_STRUCT(LocalBuildSetting::NameValue, (), (Name, Value))
BOOST_DESCRIBE_STRUCT(LocalBuildSetting, (),
                      (BuildMode, OutputDir, OutputFileName, RunInXcodeAs, ExportProject, SymlinkSources,
                       Development, ScriptDebugging, WaitForManagedDebugger, AutoconnectProfiler,
                       DeepProfilingSupport, ScriptsOnlyBuild, Aab, Pad, AheadOfTime, CreateSymbolsZip,
                       ManagedExportCompliance, PlayerSettingsValues, AndroidValues, iOSValues,
                       SplashSettingsValues))

}  // namespace Korvin::Build
