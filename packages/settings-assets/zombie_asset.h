// How a settings class finds, loads and caches its assets, wherever they are stored. `Stored` is ZombieObject
// or ZombieBehaviour, which reads one asset. Main thread only.
//
// A class may hide AssetSetting, OnLoad and OnLoadAsync with its own. The asset folders of the base classes
// that its Describe line lists come before its own.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <map>

#include "engine/core/cancellation.h"
#include "engine/core/errors.h"
#include "engine/core/task.h"
#include "engine/core/type_name.h"
#include "engine/scene/frame_loop.h"
#include "packages/settings-assets/zombie_asset_helper.h"

namespace Korvin {

// `Pointer` is empty when there is no such asset.
template <class T, class Pointer, class Stored>
class ZombieAsset {
public:
    using Asset = Pointer;

    static constexpr ZombieAssetSetting AssetSetting{};
    void OnLoad() {}
    Engine::Task<> OnLoadAsync(Engine::CancellationToken) { co_return; }

    // The last resorts for an asset that is not stored, given its resources path.
    static inline std::function<Asset(const std::string&)> FallbackLoad;
    static inline std::function<Engine::Task<Asset>(std::string, Engine::CancellationToken)>
        FallbackLoadAsync;

    // A missing default asset is looked for again each time, a missing named one only after ClearCache.
    static Asset GetOrLoad(const std::string& specificAssetName = {}) {
        return IsCached(specificAssetName) ? cache[specificAssetName]
                                           : Keep(specificAssetName, Load(specificAssetName));
    }
    static Engine::Task<Asset> GetOrLoadAsync(std::string specificAssetName = {},
                                              Engine::CancellationToken token = {}) {
        if (IsCached(specificAssetName)) co_return cache[specificAssetName];
        co_return Keep(specificAssetName, co_await LoadAsync(specificAssetName, token));
    }
    // For an asset that must have been shipped: throws FileNotFoundException. Valid until ClearCache.
    static T& Required() {
        if (const Asset asset = GetOrLoad()) return *asset;
        throw Engine::FileNotFoundException("The settings file " + PathOf({}) + ".json is missing.");
    }
    static void ClearCache() { cache.clear(); }

    // These two leave the cache alone.
    static Asset Load(const std::string& specificAssetName = {}) {
        const std::string path = PathOf(specificAssetName);
        Asset asset = Stored::Read(path);
        if (!asset && FallbackLoad) asset = FallbackLoad(path);
        if (asset) asset->OnLoad();
        return asset;
    }
    static Engine::Task<Asset> LoadAsync(std::string specificAssetName = {},
                                         Engine::CancellationToken token = {}) {
        const std::string path = PathOf(specificAssetName);
        token.ThrowIfCancellationRequested();
        Asset asset = co_await Stored::ReadAsync(path);
        token.ThrowIfCancellationRequested();
        if (!asset && FallbackLoadAsync) asset = co_await FallbackLoadAsync(path, token);
        if (asset) co_await asset->OnLoadAsync(token);
        token.ThrowIfCancellationRequested();
        co_return asset;
    }

private:
    // One setting for each class, the most basic first; a class that only inherits its own has a blank one.
    template <class Class>
    static void CollectSettings(std::vector<ZombieAssetSetting>& settings) {
        bool inherited = false;
        if constexpr (boost::describe::has_describe_bases<Class>::value) {
            using Bases = boost::describe::describe_bases<Class, boost::describe::mod_public>;
            boost::mp11::mp_for_each<Bases>([&]<class Descriptor>(Descriptor) {
                using Base = typename Descriptor::type;
                if constexpr (requires { Base::AssetSetting; }) {
                    CollectSettings<Base>(settings);
                    inherited = &Base::AssetSetting == &Class::AssetSetting;
                }
            });
        }
        settings.push_back(inherited ? ZombieAssetSetting() : Class::AssetSetting);
    }

    static std::string PathOf(const std::string& specificAssetName) {
        std::vector<ZombieAssetSetting> settings;
        CollectSettings<T>(settings);
        return ZombieAssetHelper::GetResourcesPath(settings, Engine::ShortTypeName(typeid(T)),
                                                   specificAssetName);
    }

    static bool IsCached(const std::string& name) {
        const auto found = cache.find(name);
        return found != cache.end() && (found->second || !name.empty());
    }
    // Of two loads that overlap the first stays, since someone may already refer to it. The cache serves the
    // application's run.
    static Asset Keep(const std::string& name, Asset asset) {
        static const Engine::Subscription forgetting = Engine::FrameLoop::Stopped().Subscribe(ClearCache);
        Asset& kept = cache[name];
        if (!kept) kept = std::move(asset);
        return kept;
    }

    static inline std::map<std::string, Asset> cache;
};

}  // namespace Korvin
