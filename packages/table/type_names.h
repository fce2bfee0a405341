// A row type's simple name is the name of its table; full names appear in messages.
#pragma once

#include "engine/core/type_name.h"

namespace Korvin::Table {

template <class T>
const std::string& SimpleName() {
    static const std::string name = Engine::ShortTypeName(typeid(T));
    return name;
}

template <class T>
const std::string& FullName() {
    static const std::string name = Engine::TypeName(typeid(T));
    return name;
}

}  // namespace Korvin::Table
