// Ids that sort by the time they were made.
#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace Korvin::Session::IdGenerator {

inline constexpr int RandomBits = 23;

// Sixteen hexadecimal digits: the milliseconds since the start of 2024, and then the random bits.
std::string GenerateSortableId(Engine::DateTime deviceUtcNow = Engine::DateTime::UtcNow());

}  // namespace Korvin::Session::IdGenerator
