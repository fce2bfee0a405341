#include "packages/nimbra-core/rpc/rpc_router.h"

#include <map>

#include "packages/nimbra-core/logging/kor_log.h"

namespace Nimbra::V2::Core {
namespace {

std::vector<std::function<std::vector<RpcRoute>()>> bakers;

std::map<std::string, std::any> FillTable() {
    std::map<std::string, std::any> table;
    try {
        for (const auto& getRpcRoutes : bakers) {
            for (RpcRoute& route : getRpcRoutes()) {
                if (!table.emplace(route.Key, std::move(route.Handler)).second)
                    throw Engine::ArgumentException("There already is a route " + route.Key + ".");
            }
        }
    } catch (const std::exception&) {
        KorLog::InternalError("exception occured at RpcRouter", {}, std::current_exception());
    }
    return table;
}

}  // namespace

void RpcRouter::AddRouteBaker(std::function<std::vector<RpcRoute>()> getRpcRoutes) {
    bakers.push_back(std::move(getRpcRoutes));
}

const std::any& RpcRouter::Find(const std::string& key) {
    static const auto table = FillTable();
    const auto found = table.find(key);
    if (found == table.end()) throw Engine::KeyNotFoundException("There is no route " + key + ".");
    return found->second;
}

}  // namespace Nimbra::V2::Core
