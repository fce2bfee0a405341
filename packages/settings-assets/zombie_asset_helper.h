// Where a settings asset is kept. The resources path "A/B" is the file settings/A/B.json among the program's
// data, and a developer's settings/A/B.user.json takes its place.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Korvin {

struct ZombieAssetSetting {
    // Joined to those of the base classes, it must lead to a folder at or below one named Resources.
    std::string_view AssetFolder;
    // In place of the class's name.
    std::string_view CustomAssetName;
    // Such an asset cannot be loaded by the game.
    bool UseOnEditorOnly = false;
};

namespace ZombieAssetGlobalSetting {
inline constexpr const char* DefaultAssetFolderIfNotSet = "Assets/Korvin/Resources";
// For the classes that name no folder. Set it before the first load.
inline std::string_view DefaultAssetFolder = DefaultAssetFolderIfNotSet;
}  // namespace ZombieAssetGlobalSetting

namespace ZombieAssetHelper {

// The settings of a class's bases, the most basic first, and last its own.
using Lineage = std::span<const ZombieAssetSetting>;

std::string GetAssetFolder(Lineage settings);
bool IsUsedOnEditorOnly(Lineage settings);

// Asked about an asset folder that is not within a Resources folder.
inline std::function<std::string(const std::string& assetFolder)> FallbackResolveResourcesFolder;

// "BuildSettings/" for "Assets/Korvin/Resources/BuildSettings", and nothing for the root.
std::string ResolveResourcesFolder(std::string_view assetFolder);
// Throws InvalidOperationException for an asset of the editor.
std::string GetResourcesPath(Lineage settings, const std::string& typeName,
                             const std::string& specificAssetName);
std::optional<std::filesystem::path> FindFile(const std::string& resourcesPath);

}  // namespace ZombieAssetHelper
}  // namespace Korvin
