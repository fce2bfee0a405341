// Raw bytes are held in strings, so that files, bodies and texts pass to each other without copies.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

using Bytes = std::string;
using ByteView = std::string_view;

}  // namespace Engine
