/*
 * Starts the server on a folder below XDG_DATA_HOME, which must be set, then points the packages
 * at its address.
 */
#include "tests/support/services/local_services.h"

#include <cstdlib>

#include "engine/core/program.h"
#include "engine/net/services_address.h"

namespace Testing {

LocalServices::LocalServices(const std::string& name, int port)
    : Server({std::filesystem::path(std::getenv("XDG_DATA_HOME")) / name, Engine::ShareDirectory(), port}) {
    Engine::ServicesAddress::Set(Url());
}

}  // namespace Testing
