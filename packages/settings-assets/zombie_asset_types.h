// Loads a settings asset whose class is chosen at run time. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace Korvin::ZombieAssetHelper {

namespace Detail {
using Loader = std::function<std::shared_ptr<void>(const std::string& specificAssetName)>;
void AddLoader(const std::type_info& zombieAssetType, const std::type_info& result, Loader loader);
const Loader& LoaderOf(const std::type_info& zombieAssetType, const std::type_info& result);
}  // namespace Detail

// Lets GetOrLoad give the assets of the ZombieObject T as a Result, which is T or one of its bases.
template <class T, class Result = T>
void Register() {
    Detail::AddLoader(typeid(T), typeid(Result),
                      [](const std::string& name) { return std::shared_ptr<Result>(T::GetOrLoad(name)); });
}

// Throws ArgumentException for a class that is not registered with that Result.
template <class Result>
std::shared_ptr<Result> GetOrLoad(const std::type_info& zombieAssetType,
                                  const std::string& specificAssetName = {}) {
    return std::static_pointer_cast<Result>(
        Detail::LoaderOf(zombieAssetType, typeid(Result))(specificAssetName));
}

}  // namespace Korvin::ZombieAssetHelper
