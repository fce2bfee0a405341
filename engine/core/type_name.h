// The names of types, for messages and for whatever is keyed by a class's name.
#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// "Brackmoor::Game::SimplePopup"
std::string TypeName(const std::type_info& type);
// "SimplePopup"
std::string ShortTypeName(const std::type_info& type);

}  // namespace Engine
