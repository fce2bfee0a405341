// The base of a settings class, which is read from the JSON file of its name on first use. A damaged file is
// a JsonException that names it.
//
//     struct AuthConfig : ZombieObject<AuthConfig> { std::string Address; };
//     BOOST_DESCRIBE_STRUCT(AuthConfig, (), (Address))
#pragma once

#include <memory>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/thread_pool.h"
#include "packages/settings-assets/zombie_asset.h"

namespace Korvin {

template <class T>
class ZombieObject : public ZombieAsset<T, std::shared_ptr<T>, ZombieObject<T>> {
public:
    // That of its file, without ".json".
    const std::string& Name() const { return assetName; }

private:
    friend class ZombieAsset<T, std::shared_ptr<T>, ZombieObject>;

    static std::shared_ptr<T> Read(const std::string& resourcesPath) {
        const auto file = ZombieAssetHelper::FindFile(resourcesPath);
        if (!file) return nullptr;
        try {
            auto asset = std::make_shared<T>(Engine::FromJsonText<T>(Engine::ReadFile(*file)));
            asset->ZombieObject::assetName = file->stem();
            return asset;
        } catch (Engine::JsonException& error) {
            error.SetMessage(file->string() + ": " + error.Message());
            throw;
        }
    }
    static Engine::Task<std::shared_ptr<T>> ReadAsync(std::string resourcesPath) {
        return Engine::OnPool([resourcesPath] { return Read(resourcesPath); });
    }

    std::string assetName;
};

}  // namespace Korvin
