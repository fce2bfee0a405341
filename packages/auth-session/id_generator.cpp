#include "packages/auth-session/id_generator.h"

#include <fmt/format.h>

#include <random>

namespace Korvin::Session::IdGenerator {

std::string GenerateSortableId(Engine::DateTime deviceUtcNow) {
    // Not one of the game's generators: two devices given the same seed must still differ.
    static std::mt19937 random(std::random_device{}());
    const Engine::DateTime epoch(2024, 1, 1);
    const auto milliseconds = static_cast<std::int64_t>((deviceUtcNow - epoch).TotalMilliseconds());
    const std::uint64_t randomPart = random() % (1u << RandomBits);
    return fmt::format("{:016X}", static_cast<std::uint64_t>(milliseconds) << RandomBits | randomPart);
}

}  // namespace Korvin::Session::IdGenerator
