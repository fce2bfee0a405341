// The candidates for the process's default log writer and formatter. Any search finds the core module's own;
// another module registers its own at start-up, before anything logs. Any thread may register and search.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/type_name.h"

namespace Nimbra::V2::Core {

class LoggingDefaultAttribute {
public:
    // These two are always searched, in this order, after any that the caller names.
    static constexpr const char* CoreModule = "Nimbra.V2.Core";
    static constexpr const char* ClientModule = "Nimbra.V2.Client";

    // The lowest wins. The second applies in a process that runs as a cloud service.
    int NormalPriority = 0;
    int GcpPriority = 0;

    // An instance that throws or is null is no candidate.
    template <class T>
    void Register(std::string module, std::function<std::shared_ptr<T>()> instance) const {
        Add(typeid(T), std::move(module), std::move(instance));
    }

    // Best first; equals stay in the order of their modules and then of their registration.
    template <class T>
    static std::vector<std::shared_ptr<T>> FindAll(const std::vector<std::string>& assemblyNames = {}) {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& instance : Ranked(typeid(T), assemblyNames))
            found.push_back(std::static_pointer_cast<T>(instance));
        return found;
    }

    template <class T>
    static std::shared_ptr<T> Find(const std::vector<std::string>& assemblyNames = {}) {
        const auto found = FindAll<T>(assemblyNames);
        if (found.empty())
            throw Engine::ApplicationException("can not found default '" + Engine::TypeName(typeid(T)) +
                                               "' object");
        return found.front();
    }

private:
    void Add(std::type_index type, std::string module, std::function<std::shared_ptr<void>()> instance) const;
    static std::vector<std::shared_ptr<void>> Ranked(std::type_index type, std::vector<std::string> modules);
};

}  // namespace Nimbra::V2::Core
