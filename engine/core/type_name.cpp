#include "engine/core/type_name.h"

#include <boost/core/demangle.hpp>

namespace Engine {

std::string TypeName(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace Engine
