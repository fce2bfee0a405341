#include "packages/nimbra-core/logging/logging_default_attribute.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <set>

#include "packages/nimbra-core/logging/console_log_writer.h"

namespace Nimbra::V2::Core {
namespace {

struct Candidate {
    std::type_index Type;
    std::string Module;
    LoggingDefaultAttribute Priorities;
    std::function<std::shared_ptr<void>()> Instance;

    std::shared_ptr<void> TryRead() const try { return Instance(); } catch (const std::exception&) {
        return nullptr;
    }
};

std::mutex guard;
std::vector<Candidate> candidates;

// Reading a candidate may register more, so a search walks a copy of the list.
std::vector<Candidate> Registered() {
    // The core module's own, so that a search before any default is chosen finds them too.
    ConsoleLogWriter::RegisterDefaults();
    const std::lock_guard lock(guard);
    return candidates;
}

bool RunsAsCloudService() {
    const char* service = std::getenv("K_SERVICE");
    return service && *service;
}

}  // namespace

void LoggingDefaultAttribute::Add(std::type_index type, std::string module,
                                  std::function<std::shared_ptr<void>()> instance) const {
    const std::lock_guard lock(guard);
    candidates.push_back({type, std::move(module), *this, std::move(instance)});
}

std::vector<std::shared_ptr<void>> LoggingDefaultAttribute::Ranked(std::type_index type,
                                                                   std::vector<std::string> modules) {
    modules.insert(modules.end(), {CoreModule, ClientModule});
    std::set<std::string> searched;
    std::multimap<int, std::shared_ptr<void>> byPriority;
    const std::vector<Candidate> registered = Registered();
    for (const std::string& module : modules) {
        if (!searched.insert(module).second) continue;
        for (const Candidate& candidate : registered) {
            if (candidate.Type != type || candidate.Module != module) continue;
            const auto [normal, cloud] = candidate.Priorities;
            if (auto instance = candidate.TryRead())
                byPriority.emplace(RunsAsCloudService() ? cloud : normal, std::move(instance));
        }
    }
    std::vector<std::shared_ptr<void>> ranked;
    for (auto& [priority, instance] : byPriority) ranked.push_back(std::move(instance));
    return ranked;
}

}  // namespace Nimbra::V2::Core
