// Reads the game's own settings files, which are named after their class and kept in
// settings/ScriptableObjects.
#pragma once

#include "engine/core/log.h"
#include "packages/settings-assets/zombie_object.h"

namespace Brackmoor::Data {

template <class T>
struct ScriptableObject : Korvin::ZombieObject<ScriptableObject<T>> {
    static constexpr Korvin::ZombieAssetSetting AssetSetting{.AssetFolder =
                                                                 "Assets/Resources/ScriptableObjects"};

    T Value;
    void ReadJson(const Engine::JsonPlace& place) { Engine::ReadJson(place, Value); }
};

// Read once, and kept for the life of the program. A missing file is logged, and reads as empty.
template <class T>
const T& SettingsAsset() {
    const std::string name = Engine::ShortTypeName(typeid(T));
    if (const auto asset = ScriptableObject<T>::GetOrLoad(name)) return asset->Value;
    Engine::Log::ErrorOnce("The settings file ScriptableObjects/" + name + ".json is missing.");
    static const T empty;
    return empty;
}

}  // namespace Brackmoor::Data
