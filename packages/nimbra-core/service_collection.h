// An application's services by type: collected while it is built, then looked up through a provider.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

namespace Nimbra::V2::Core {

class ServiceProvider {
public:
    // Null when there is none.
    template <class T>
    std::shared_ptr<T> GetService() const {
        const auto found = factories.find(typeid(T));
        return found == factories.end() ? nullptr : std::static_pointer_cast<T>(found->second());
    }

    // Lets go of every service.
    void Dispose() { factories.clear(); }

private:
    friend class ServiceCollection;
    std::map<std::type_index, std::function<std::shared_ptr<void>()>> factories;
};

// The last registration of a type counts.
class ServiceCollection {
public:
    template <class T>
    void AddSingleton(std::shared_ptr<T> instance) {
        AddTransient<T>([instance = std::move(instance)] { return instance; });
    }
    // For an object that outlives the provider.
    template <class T>
    void AddSingleton(T& instance) {
        AddSingleton(std::shared_ptr<T>(std::shared_ptr<void>(), &instance));
    }
    // The factory runs at each look-up.
    template <class T>
    void AddTransient(std::function<std::shared_ptr<T>()> factory) {
        registered.factories[typeid(T)] = std::move(factory);
    }

    ServiceProvider BuildServiceProvider() const { return registered; }

private:
    ServiceProvider registered;
};

}  // namespace Nimbra::V2::Core
