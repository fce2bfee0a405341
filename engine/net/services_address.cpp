#include "engine/net/services_address.h"

#include "engine/core/strings.h"

namespace Engine::ServicesAddress {
namespace {
// Where tovrenhal-services listens unless it is told otherwise.
std::string current = "http://127.0.0.1:11180";
}  // namespace

void Set(std::string_view url) {
    current = url.substr(0, url.find_last_not_of('/') + 1);
}

std::string Expand(std::string_view address) {
    return ReplaceAll(address, "{services}", current);
}

}  // namespace Engine::ServicesAddress
