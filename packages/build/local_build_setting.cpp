#include "packages/build/local_build_setting.h"

namespace Korvin::Build {
namespace {

template <std::size_t Count>
const char* TextOf(const std::array<const char*, Count>& texts, int value) {
    return value >= 0 && value < static_cast<int>(Count) ? texts[value] : texts[0];
}

}  // namespace

std::vector<std::string> LocalBuildSetting::CreateArguments(const std::string& buildTarget) const {
    std::vector<std::string> arguments;
    const auto add = [&](const std::string& name, const std::string& value) {
        arguments.insert(arguments.end(), {"-" + name, value});
    };
    const auto addFlag = [&](const std::string& name, bool value) { add(name, value ? "true" : "false"); };
    const auto addPairs = [&](const std::string& prefix, const std::vector<NameValue>& pairs) {
        for (const NameValue& pair : pairs) add(prefix + pair.Name, pair.Value);
    };

    add("BuildTarget", buildTarget);
    add("BuildMode", Engine::EnumName(BuildMode));
    add("OutputDir", OutputDir);
    add("OutputFileName", OutputFileName);
    addFlag("ExportProject", ExportProject);
    addFlag("SymlinkSources", SymlinkSources);
    add("RunInXcodeAs", TextOf(RunInXcodeAsTexts, RunInXcodeAs));
    addFlag("Development", Development);
    addFlag("ScriptDebugging", ScriptDebugging);
    addFlag("WaitForManagedDebugger", WaitForManagedDebugger);
    addFlag("AutoconnectProfiler", AutoconnectProfiler);
    addFlag("DeepProfilingSupport", DeepProfilingSupport);
    addFlag("ScriptsOnlyBuild", ScriptsOnlyBuild);
    addFlag("Aab", Aab);
    addFlag("Pad", Pad);
    addFlag("AheadOfTime", AheadOfTime);
    add("CreateSymbolsZip", TextOf(CreateSymbolModeTexts, static_cast<int>(CreateSymbolsZip)));
    addFlag("ManagedExportCompliance", ManagedExportCompliance);

    addPairs("", PlayerSettingsValues);
    const std::string target = Engine::ToLower(buildTarget);
    if (target == "android" || target == "and" || target == "aos") addPairs("aos:", AndroidValues);
    if (target == "ios" || target == "iphone" || target == "apple") addPairs("ios:", iOSValues);
    addPairs("splash:", SplashSettingsValues);
    return arguments;
}

}  // namespace Korvin::Build
