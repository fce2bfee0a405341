// A small seedable generator that draws the same numbers on every machine. Not for secrets.
#pragma once

#include <cstdint>

namespace Engine {

class Random {
public:
    // Takes the next seed of a sequence that SeedAll fixes, and that otherwise differs from run to run.
    Random();
    explicit Random(std::uint64_t seed) : state(seed) {}

    // The engine's own generator. Main thread only.
    static Random& Shared();
    // Fixes the shared generator and every one made from now on.
    static void SeedAll(std::uint64_t seed);

    std::uint64_t NextBits();
    // The upper bound is left out; an empty range gives its lower bound.
    int Next(int min, int max);
    int Next(int max) { return Next(0, max); }
    // From 0 up to, but not including, 1.
    double NextDouble();
    float Range(float min, float max) { return min + (max - min) * static_cast<float>(NextDouble()); }

private:
    std::uint64_t state;
};

}  // namespace Engine
