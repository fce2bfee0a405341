/*
 * Draws numbers by adding a constant to a 64-bit state and scrambling the sum, so equal seeds give
 * equal sequences. Generators made without a seed take one from an atomic counter, which SeedAll
 * resets.
 */
#include "engine/core/random.h"

#include <atomic>
#include <random>

#include "engine/core/errors.h"

namespace Engine {
namespace {

std::atomic<std::uint64_t>& NextSeed() {
    static std::atomic<std::uint64_t> seed = std::uint64_t{std::random_device()()} << 32;
    return seed;
}

}  // namespace

Random::Random() : state(Random(NextSeed()++).NextBits()) {}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

void Random::SeedAll(std::uint64_t seed) {
    Random& shared = Shared();
    // The counter is set first, because the new shared generator takes its first seed.
    NextSeed() = Random(seed).NextBits();
    shared = Random();
}

// SplitMix64.
std::uint64_t Random::NextBits() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Random::Next(int min, int max) {
    if (max < min) throw ArgumentOutOfRangeException("max");
    // Counted in 64 bits, since the full int range spans 4294967295 and would overflow an int.
    const std::uint64_t count = std::int64_t{max} - min;
    return count == 0 ? min : static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count));
}

double Random::NextDouble() {
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

}  // namespace Engine
