// Where a settings asset is kept. The resources path "A/B" is the file settings/A/B.json among the program's
// data, and a developer's settings/A/B.user.json takes its place.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Korvin {

struct ZombieAssetSetting {
    // A folder at or below one named Resources.
    std::string_view AssetFolder = "Assets/Korvin/Resources";
    // In place of the class's name.
    std::string_view CustomAssetName;
    // Such an asset cannot be loaded by the game.
    bool UseOnEditorOnly = false;
};

namespace ZombieAssetHelper {

// Asked about an asset folder that is not within a Resources folder.
inline std::function<std::string(const std::string& assetFolder)> FallbackResolveResourcesFolder;

// "BuildSettings/" for "Assets/Korvin/Resources/BuildSettings", and nothing for the root.
std::string ResolveResourcesFolder(std::string_view assetFolder);
// Throws InvalidOperationException for an asset of the editor.
std::string GetResourcesPath(const ZombieAssetSetting& setting, const std::string& typeName,
                             const std::string& specificAssetName);
std::optional<std::filesystem::path> FindFile(const std::string& resourcesPath);

}  // namespace ZombieAssetHelper
}  // namespace Korvin
