// The base of a settings class, which is read from the JSON file of its name on first use. Main thread only.
//
//     struct AuthConfig : ZombieObject<AuthConfig> { std::string Address; };
//     BOOST_DESCRIBE_STRUCT(AuthConfig, (), (Address))
//
// A class may hide AssetSetting, OnLoad and OnLoadAsync with its own.
#pragma once

#include <map>
#include <memory>

#include "engine/core/cancellation.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/thread_pool.h"
#include "packages/settings-assets/zombie_asset_helper.h"

namespace Korvin {

template <class T>
class ZombieObject {
public:
    // Null when there is no such asset. A damaged one is a JsonException that names the file.
    using Asset = std::shared_ptr<T>;

    static constexpr ZombieAssetSetting AssetSetting{};
    void OnLoad() {}
    Engine::Task<> OnLoadAsync(Engine::CancellationToken) { co_return; }

    // The last resorts for an asset without a file, given its resources path.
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
        Asset asset = Read(path);
        if (!asset && FallbackLoad) asset = FallbackLoad(path);
        if (asset) asset->OnLoad();
        return asset;
    }
    static Engine::Task<Asset> LoadAsync(std::string specificAssetName = {},
                                         Engine::CancellationToken token = {}) {
        const std::string path = PathOf(specificAssetName);
        token.ThrowIfCancellationRequested();
        Asset asset = co_await Engine::OnPool([path] { return Read(path); });
        token.ThrowIfCancellationRequested();
        if (!asset && FallbackLoadAsync) asset = co_await FallbackLoadAsync(path, token);
        if (asset) co_await asset->OnLoadAsync(token);
        token.ThrowIfCancellationRequested();
        co_return asset;
    }

private:
    static std::string PathOf(const std::string& specificAssetName) {
        return ZombieAssetHelper::GetResourcesPath(T::AssetSetting, Engine::ShortTypeName(typeid(T)),
                                                   specificAssetName);
    }

    static Asset Read(const std::string& resourcesPath) {
        const auto file = ZombieAssetHelper::FindFile(resourcesPath);
        if (!file) return nullptr;
        try {
            return std::make_shared<T>(Engine::FromJsonText<T>(Engine::ReadFile(*file)));
        } catch (Engine::JsonException& error) {
            error.SetMessage(file->string() + ": " + error.Message());
            throw;
        }
    }

    static bool IsCached(const std::string& name) { return cache.contains(name); }
    static Asset Keep(const std::string& name, Asset asset) {
        if (asset || !name.empty()) cache[name] = asset;
        return asset;
    }

    static inline std::map<std::string, Asset> cache;
};

}  // namespace Korvin
