/*
 * Mixes, trims, loops and levels sound samples in place, each function on its own and without
 * shared state.
 */
#include "tools/content/sound/samples.h"

#include <algorithm>
#include <cmath>

namespace Content {
namespace {

float PeakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace

void MixInto(Samples& mix, const Samples& layer) {
    // Only ever grows the mix, and the new samples start at zero, so layers of different lengths
    // can be added in any order.
    mix.resize(std::max(mix.size(), layer.size()));
    for (size_t at = 0; at < layer.size(); ++at) mix[at] += layer[at];
}

void TrimTail(Samples& samples) {
    // About 50 dB below the peak. In pure silence the limit is 0 and every sample goes, which
    // leaves the sound empty.
    const float audible = PeakOf(samples) / 300;
    while (!samples.empty() && std::abs(samples.back()) <= audible) samples.pop_back();
}

void FoldIntoLoop(Samples& samples, size_t length) {
    // Adds what rings past the end onto the start: with a length of 4, sample 9 lands on 1. The
    // length must be above zero.
    for (size_t at = length; at < samples.size(); ++at) samples[at % length] += samples[at];
    samples.resize(length);
}

// Brings the loudest stretch of window seconds to the wanted level, unless the peak would then
// pass HighestPeak. The window must span at least one sample.
void Level(Samples& samples, float decibels, float window) {
    // Leaves room for the overshoot of lossy encoding.
    constexpr float HighestPeak = 0.8f;
    const auto width = static_cast<size_t>(window * SampleRate);
    double energy = 0;
    double loudest = 0;
    for (size_t at = 0; at < samples.size(); ++at) {
        energy += samples[at] * samples[at];
        // Keeps a running sum of the last width squares: with a width of 3, sample 5 enters as
        // sample 2 leaves.
        if (at >= width) energy -= samples[at - width] * samples[at - width];
        loudest = std::max(loudest, energy);
    }
    // Silence has no level to divide by and stays as it is.
    if (loudest <= 0) return;
    const auto level = static_cast<float>(std::sqrt(loudest / static_cast<double>(width)));
    // For -20 dB the target is 0.1, so a level of 0.05 asks for a gain of 2. With a peak of 0.5
    // the limit is 0.8 / 0.5 = 1.6, which wins.
    const float gain = std::min(std::pow(10.0f, decibels / 20) / level, HighestPeak / PeakOf(samples));
    for (float& sample : samples) sample *= gain;
}

}  // namespace Content
