/*
 * Turns the settings of a class and its bases into a resources path, and such a path into a file
 * on disk. The folders of the lineage are joined, everything up to the Resources folder is cut
 * off, and the asset's name is appended. FindFile is a separate step that takes the finished path.
 */
#include "packages/settings-assets/zombie_asset_helper.h"

#include <algorithm>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/program.h"
#include "engine/core/strings.h"

namespace Korvin::ZombieAssetHelper {

std::string GetAssetFolder(Lineage settings) {
    std::vector<std::string> folders;
    for (const ZombieAssetSetting& setting : settings) {
        if (!Engine::IsBlank(setting.AssetFolder)) folders.emplace_back(Engine::Trim(setting.AssetFolder));
    }
    // The default applies only when the whole lineage names no folder; otherwise blank entries are
    // just left out of the join.
    if (folders.empty()) return std::string(ZombieAssetGlobalSetting::DefaultAssetFolder);
    return Engine::ReplaceAll(Engine::Join(folders, "/"), "\\", "/");
}

bool IsUsedOnEditorOnly(Lineage settings) {
    // One editor-only base is enough to bar every class derived from it.
    return std::ranges::any_of(settings, &ZombieAssetSetting::UseOnEditorOnly);
}

std::string ResolveResourcesFolder(std::string_view assetFolder) {
    constexpr std::string_view root = "/Resources/";
    const std::string folder = Engine::ReplaceAll(Engine::Trim(assetFolder), "\\", "/");
    // Ends the folder in exactly one slash, so that a path ending in Resources matches too:
    // "Assets/Resources" gives "" and "Assets/Resources/UI//" gives "UI/".
    const std::string closed = folder.substr(0, folder.find_last_not_of('/') + 1) + '/';
    if (const std::size_t at = closed.find(root); at != std::string::npos)
        return closed.substr(at + root.size());
    if (FallbackResolveResourcesFolder) return FallbackResolveResourcesFolder(folder);
    throw Engine::Exception("Failed to resolve resources folder from assetFolder. (\"" + folder + "\")");
}

std::string GetResourcesPath(Lineage settings, const std::string& typeName,
                             const std::string& specificAssetName) {
    if (IsUsedOnEditorOnly(settings)) {
        throw Engine::InvalidOperationException(
            typeName + " type asset is an editor asset. It can't load not in Editor.");
    }
    // The last entry is the class's own, so a base's custom name is not inherited. The lineage
    // must not be empty.
    const std::string customName(Engine::Trim(settings.back().CustomAssetName));
    const std::string& defaultName = customName.empty() ? typeName : customName;
    return ResolveResourcesFolder(GetAssetFolder(settings)) +
           (specificAssetName.empty() ? defaultName : specificAssetName);
}

std::optional<std::filesystem::path> FindFile(const std::string& resourcesPath) {
    for (const char* ending : {".user.json", ".json"}) {
        const std::filesystem::path file = Engine::ShareDirectory() / "settings" / (resourcesPath + ending);
        if (std::filesystem::exists(file)) return file;
    }
    // No file is an ordinary answer here: ZombieObject passes it on as null, and the load then
    // tries its fallback.
    return std::nullopt;
}

}  // namespace Korvin::ZombieAssetHelper
