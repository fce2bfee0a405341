#include "packages/settings-assets/zombie_asset_helper.h"

#include "engine/core/errors.h"
#include "engine/core/program.h"
#include "engine/core/strings.h"

namespace Korvin::ZombieAssetHelper {

std::string ResolveResourcesFolder(std::string_view assetFolder) {
    constexpr std::string_view root = "/Resources/";
    const std::string folder = Engine::ReplaceAll(Engine::Trim(assetFolder), "\\", "/");
    const std::string closed = folder.substr(0, folder.find_last_not_of('/') + 1) + '/';
    if (const std::size_t at = closed.find(root); at != std::string::npos)
        return closed.substr(at + root.size());
    if (FallbackResolveResourcesFolder) return FallbackResolveResourcesFolder(folder);
    throw Engine::Exception("Failed to resolve resources folder from assetFolder. (\"" + folder + "\")");
}

std::string GetResourcesPath(const ZombieAssetSetting& setting, const std::string& typeName,
                             const std::string& specificAssetName) {
    if (setting.UseOnEditorOnly) {
        throw Engine::InvalidOperationException(
            typeName + " type asset is an editor asset. It can't load not in Editor.");
    }
    const std::string customName(Engine::Trim(setting.CustomAssetName));
    const std::string& defaultName = customName.empty() ? typeName : customName;
    return ResolveResourcesFolder(setting.AssetFolder) +
           (specificAssetName.empty() ? defaultName : specificAssetName);
}

std::optional<std::filesystem::path> FindFile(const std::string& resourcesPath) {
    for (const char* ending : {".user.json", ".json"}) {
        const std::filesystem::path file = Engine::ShareDirectory() / "settings" / (resourcesPath + ending);
        if (std::filesystem::exists(file)) return file;
    }
    return std::nullopt;
}

}  // namespace Korvin::ZombieAssetHelper
