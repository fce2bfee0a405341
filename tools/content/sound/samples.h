// Mono sound in memory, and the few things that the bake does to it between the synthesiser and the encoder.
#pragma once

#include <vector>

namespace Content {

inline constexpr int SampleRate = 44100;

using Samples = std::vector<float>;

void MixInto(Samples& mix, const Samples& layer);

// Drops the silence at the end.
void TrimTail(Samples& samples);

// Cuts the sound to `length` samples and lays what rang on past the end over the start, for a seamless loop.
void FoldIntoLoop(Samples& samples, size_t length);

// Brings the loudest `window` seconds to a mean level of `decibels`, or as near as the peaks allow.
void Level(Samples& samples, float decibels, float window);

}  // namespace Content
