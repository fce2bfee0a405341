// Makes the sounds. A folder of content/sound is the first segment of its sounds' resource paths. It holds
// tunes in ABC notation (*.abc) and effects built from sox's synthesiser (*.txt); see docs/content.md.
#pragma once

#include "tools/content/bake_cache.h"

namespace Content {

struct Sound {
    std::string Folder;
    std::string Name;
    std::string Place;
    // The mean level of its loudest stretch, in decibels.
    float Loudness = 0;
    // The ABC text of a tune, and the length in seconds at which it starts over (0: it is played once).
    std::string Tune;
    float LoopLength = 0;
    // The sox effect chains that are mixed into an effect.
    std::vector<std::string> Layers;
};

std::vector<Sound> ReadSounds(const fs::path& folder);

void BakeSounds(const fs::path& folder, const fs::path& out, const BakeCache& cache);

}  // namespace Content
