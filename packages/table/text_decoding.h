// Turns the bytes of a delivered file into text.
#pragma once

#include "engine/core/bytes.h"

namespace Korvin::Table {

// UTF-8, unless a byte-order mark says UTF-16 or UTF-32. The mark is not part of the text.
std::string DecodeText(Engine::ByteView bytes);

}  // namespace Korvin::Table
