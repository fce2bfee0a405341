/*
 * Holds the registry behind run-time asset loading: type-erased loaders, found by settings class
 * and then by result type. Registration fills it, lookups read it, and it is emptied when the
 * frame loop stops.
 */
#include "packages/settings-assets/zombie_asset_types.h"

#include <map>

#include "engine/core/errors.h"
#include "engine/core/type_name.h"
#include "engine/scene/frame_loop.h"

namespace Korvin::ZombieAssetHelper::Detail {
namespace {

// By settings class, and then by the type that is asked for.
std::map<std::type_index, std::map<std::type_index, Loader>> loaders;

[[noreturn]] void Refuse(const std::type_info& type, const std::string& reason) {
    throw Engine::ArgumentException(Engine::ShortTypeName(type) + " 타입은 " + reason, "zombieAssetType");
}

}  // namespace

void AddLoader(const std::type_info& zombieAssetType, const std::type_info& result, Loader loader) {
    // The types are registered for the application's run.
    static const Engine::Subscription forgetting =
        Engine::FrameLoop::Stopped().Subscribe([] { loaders.clear(); });
    // Registering the same pair again replaces its loader.
    loaders[zombieAssetType][result] = std::move(loader);
}

// The result type must match exactly, with no search through bases. GetOrLoad relies on this when
// it casts the shared_ptr<void> back to the Result it was made from.
const Loader& LoaderOf(const std::type_info& zombieAssetType, const std::type_info& result) {
    const auto known = loaders.find(zombieAssetType);
    if (known == loaders.end()) Refuse(zombieAssetType, "IZombieAsset을 구현하지 않았습니다.");
    const auto loader = known->second.find(result);
    if (loader == known->second.end())
        Refuse(zombieAssetType,
               Engine::ShortTypeName(result) + "이 아니거나 상속하거나 구현하지 않았습니다.");
    return loader->second;
}

}  // namespace Korvin::ZombieAssetHelper::Detail
