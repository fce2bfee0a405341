// The base of a settings class that is a component. Its asset is the T at the root of the template registered
// under its resources path. The copy that is made of it never wakes, and outlasts every scene.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/resources.h"
#include "packages/settings-assets/zombie_asset.h"

namespace Korvin {

template <class T>
class ZombieBehaviour : public Engine::Component,
                        public ZombieAsset<T, Engine::Handle<T>, ZombieBehaviour<T>> {
public:
    const std::string& Name() const { return GetNode().Name; }

private:
    friend class ZombieAsset<T, Engine::Handle<T>, ZombieBehaviour>;

    static Engine::Handle<T> Read(const std::string& resourcesPath) {
        for (const std::string& path : {resourcesPath + ".user", resourcesPath}) {
            const Engine::Template* stored = Engine::Resources::FindTemplate(path);
            if (!stored) continue;
            Engine::Node& copy = stored->InstantiateInactive();
            copy.KeepAcrossScenes();
            if (T* asset = copy.Get<T>()) return asset;
            copy.Destroy();
        }
        return nullptr;
    }
    static Engine::Task<Engine::Handle<T>> ReadAsync(std::string resourcesPath) {
        co_return Read(resourcesPath);
    }
};

}  // namespace Korvin
