#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <string_view>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/program.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The length comes from the file's headers, so that a game without a sound device keeps the same time.

// The little-endian number that lies `offset` bytes after a mark; 0 when the mark or the number is missing.
template <class T>
double NumberAfter(std::string_view bytes, std::size_t mark, std::size_t offset) {
    T value = 0;
    if (mark != std::string_view::npos && mark + offset + sizeof value <= bytes.size()) {
        std::memcpy(&value, bytes.data() + mark + offset, sizeof value);
    }
    return static_cast<double>(value);
}

}  // namespace

float AudioClip::LengthOf(const fs::path& file) {
    const std::string bytes = ReadFile(file);
    const bool isWave = file.extension() == ".wav";
    // A wave counts bytes of data, and Vorbis the samples up to its last page.
    const std::size_t data = bytes.find("data");
    const double amount = isWave ? NumberAfter<std::uint32_t>(bytes, data, 4)
                                 : NumberAfter<std::int64_t>(bytes, bytes.rfind("OggS"), 6);
    const double perSecond = isWave ? NumberAfter<std::uint32_t>(bytes, bytes.find("fmt "), 16)
                                    : NumberAfter<std::uint32_t>(bytes, bytes.find("\x01vorbis"), 12);
    // A wave cut short still names the length it had, and would loop the part that is left.
    const bool cutShort = isWave && amount > 0 && static_cast<double>(bytes.size() - data - 8) < amount;
    if (amount <= 0 || perSecond <= 0 || cutShort)
        throw InvalidDataException("the sound " + file.string() + " is damaged");
    return static_cast<float>(amount / perSecond);
}

namespace {

// The path of every baked sound, by resource path.
std::map<std::string, AudioClip> IndexSounds() {
    std::map<std::string, AudioClip> clips;
    const fs::path folder = ShareDirectory() / "sounds";
    std::error_code noFolder;
    for (const fs::path& file : fs::recursive_directory_iterator(folder, noFolder)) {
        if (file.extension() != ".wav" && file.extension() != ".ogg") continue;
        clips[file.lexically_relative(folder).replace_extension()] = {file.stem(), file};
    }
    return clips;
}

}  // namespace

const AudioClip* AudioClip::Find(const std::string& resourcePath) {
    static auto& clips = *new std::map(IndexSounds());
    const auto found = clips.find(resourcePath);
    if (found == clips.end()) return nullptr;
    AudioClip& clip = found->second;
    if (clip.Length != 0) return &clip;
    // A sound is never worth stopping the game for. Its file is read again the next time, since the fault may
    // pass, as a shortage of open files does.
    try {
        clip.Length = LengthOf(clip.File);
    } catch (const std::exception& error) {
        Log::ErrorOnce(std::string("a sound is skipped: ") + error.what());
        return nullptr;
    }
    return &clip;
}

}  // namespace Engine
