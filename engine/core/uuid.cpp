#include "engine/core/uuid.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace Engine {

std::string NewUuid() {
    return to_string(boost::uuids::random_generator()());
}

}  // namespace Engine
