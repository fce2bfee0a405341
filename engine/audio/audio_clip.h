// A baked sound, found by its resource path. Clips are loaded on first use and live as long as the program.
#pragma once

#include <filesystem>
#include <string>

namespace Engine {

struct AudioClip {
    // The last segment of its resource path.
    std::string Name;
    std::filesystem::path File;
    float Length = 0;

    // Null when there is no such sound, or when its file cannot be read or is damaged, which is logged once.
    static const AudioClip* Find(const std::string& resourcePath);
    // In seconds, from the file's headers; throws InvalidDataException for a file that is damaged.
    static float LengthOf(const std::filesystem::path& file);
};

}  // namespace Engine
