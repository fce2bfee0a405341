/*
 * Turns the sound sources into finished audio files by running command-line programs. ReadSounds
 * parses the group folders into Sound records; BakeSounds describes each record as a recipe and
 * gives the cache a callback to MakeSound, which does the work. The steps of one sound pass data
 * to each other through files with fixed names in a scratch folder, so they have to run one after
 * another. Bad input and failed programs both end in Reject, with the place of the sound or line.
 */
#include "tools/content/sound/sounds.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "tools/content/sound/samples.h"

namespace Content {
namespace {

// Change it with the way sounds are made, so that the cache forgets the old ones.
constexpr int MixerVersion = 2;
constexpr std::string_view SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// Headerless 32-bit floats in one channel, the layout of Samples in memory, so bytes can be copied
// both ways. The rate has to stay equal to SampleRate.
constexpr std::string_view RawFormat = "-t f32 -r 44100 -c 1";

float NumberIn(const std::string& word, const SourceLine& line) {
    const auto number = Engine::ParseFloat(word);
    if (!number) Reject(line.Place, word + " is not a number");
    return *number;
}

// "sound NAME DECIBELS [loop SECONDS]" opens a sound in both kinds of file; ABC has it behind a '%'.
void ReadSoundFile(const fs::path& file, std::vector<Sound>& sounds) {
    const bool isTune = file.extension() == ".abc";
    // The vector already holds the sounds of earlier files. This index keeps a stray line at the
    // top of a file from joining the last sound of the file before.
    const size_t first = sounds.size();
    for (const SourceLine& line : ReadLines(file)) {
        const auto words = Words(line.Text);
        if (words[0] == (isTune ? "%sound" : "sound")) {
            if (words.size() != 3 && words.size() != 5)
                Reject(line.Place, "expected NAME DECIBELS [loop SECONDS]");
            // Zero marks a sound that is played once; MakeSound tests for it.
            const float loopLength = words.size() == 5 ? NumberIn(words[4], line) : 0;
            sounds.push_back({file.parent_path().filename(),
                              words[1],
                              line.Place,
                              NumberIn(words[2], line),
                              {},
                              loopLength,
                              {}});
        } else if (sounds.size() == first) {
            // Lines that begin with '%' may stand above the first sound and are skipped.
            if (!line.Text.starts_with('%')) Reject(line.Place, "this line belongs to no sound");
        } else if (isTune) {
            // ReadLines took the line end off, and ABC depends on it.
            sounds.back().Tune += line.Text + '\n';
        } else {
            sounds.back().Layers.push_back(line.Text);
        }
    }
}

// Runs a program inside the folder, without a shell.
void Run(const std::string& command, const fs::path& folder, const Sound& sound) {
    // The pointers in `arguments` lead into these strings, which must stay unchanged until the
    // spawn. Words are split at blanks alone, so no argument can contain one, and quotes have no
    // special meaning.
    std::vector<std::string> words = Words(command);
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions are carried out in the order they are added: the change of folder comes first,
    // so that "log" is created inside it, and stderr then follows stdout into the same file.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "log", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // The error comes back as the return value, not in errno.
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) Reject(sound.Place, fmt::format("{} cannot be run: {}", words[0], std::strerror(error)));

    int status = 0;
    waitpid(child, &status, 0);
    // abc2midi reports a fault in a tune, and still exits with 0.
    const std::string log = Engine::ReadFile(folder / "log");
    const bool faultyTune = log.find(" in line-char ") != std::string::npos;
    // The raw status is 0 only after a normal exit with code 0, so this also catches a program
    // that was killed by a signal.
    if (status != 0 || faultyTune) Reject(sound.Place, fmt::format("\"{}\" failed: {}", command, log));
}

// Every call overwrites part.raw, so it is read back before the next run. -R keeps sox's random
// numbers the same from run to run, which makes noise repeatable.
Samples RunSox(std::string_view input, std::string_view effects, const fs::path& work, const Sound& sound) {
    Run(fmt::format("sox -R {} {} part.raw {}", input, RawFormat, effects), work, sound);
    const std::string bytes = Engine::ReadFile(work / "part.raw");
    Samples samples(bytes.size() / sizeof(float));
    // An empty vector may have a null data pointer, which memcpy must not be given.
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

// Renders the tune, if there is one, through ABC, MIDI and a wave file, then adds each layer on
// top.
Samples Synthesise(const Sound& sound, const fs::path& work) {
    Samples mix;
    if (!sound.Tune.empty()) {
        Engine::WriteFileAtomically(work / "tune.abc", "X:1\n" + sound.Tune);
        Run("abc2midi tune.abc -o tune.mid", work, sound);
        Run(fmt::format("fluidsynth -ni -g 0.3 -C 0 -r {} -O float -F tune.wav {} tune.mid", SampleRate,
                        SoundFont),
            work, sound);
        // Sox brings fluidsynth's stereo down to the one channel that Samples holds.
        mix = RunSox("tune.wav", "", work, sound);
    }
    // -n stands for no input file: the effect chain itself generates the sound.
    for (const std::string& layer : sound.Layers) MixInto(mix, RunSox("-r 44100 -n", layer, work, sound));
    TrimTail(mix);
    if (mix.empty()) Reject(sound.Place, sound.Name + " is silent");
    return mix;
}

void MakeSound(const Sound& sound, const fs::path& folder) {
    const fs::path work = folder / "work";
    fs::create_directory(work);
    Samples samples = Synthesise(sound, work);
    const bool loops = sound.LoopLength > 0;
    // 2.5 seconds become 110250 samples. Folding adds the tail to the start and so changes the
    // loudness, which is why Level comes after it.
    if (loops) FoldIntoLoop(samples, static_cast<size_t>(std::lround(sound.LoopLength * SampleRate)));
    Level(samples, sound.Loudness, loops ? 3.0f : 0.1f);

    const std::string_view bytes(reinterpret_cast<const char*>(samples.data()),
                                 samples.size() * sizeof(float));
    Engine::WriteFileAtomically(work / "mix.raw", bytes);
    // A looping track is music, streamed and so decoded for as long as it plays: kept as a wave it costs
    // next to nothing to play. A tune played once is decoded once, and compressed it is a tenth the size.
    const bool compressed = !sound.Tune.empty() && !loops;
    const std::string file = sound.Name + (compressed ? ".ogg" : ".wav");
    // The program runs inside the scratch folder, so "../" puts the result beside it, where it
    // survives the removal below.
    Run(fmt::format("sox -R {} mix.raw {} ../{}", RawFormat, compressed ? "-C 3" : "-b 16", file), work,
        sound);
    fs::remove_all(work);
}

}  // namespace

std::vector<Sound> ReadSounds(const fs::path& folder) {
    std::vector<Sound> sounds;
    for (const fs::path& group : FoldersIn(folder)) {
        for (const std::string_view extension : {".abc", ".txt"}) {
            for (const fs::path& file : FilesIn(group, extension)) ReadSoundFile(file, sounds);
        }
    }
    // The extension plays no part: a tune and an effect of the same name in one folder clash, even
    // where one would become .ogg and the other .wav.
    std::set<std::string> paths;
    for (const Sound& sound : sounds) {
        if (!paths.insert(sound.Folder + '/' + sound.Name).second)
            Reject(sound.Place, sound.Name + " is made twice");
    }
    return sounds;
}

void BakeSounds(const fs::path& folder, const fs::path& out, const BakeCache& cache) {
    std::set<fs::path> baked;
    for (const Sound& sound : ReadSounds(folder)) {
        // Holds what shapes the audio. Place is left out, so moving a sound within its file does
        // not change its recipe. A new field of Sound that affects the result has to be added
        // here.
        const std::string recipe =
            fmt::format("sound {} {} {} {}\n{}{}", MixerVersion, sound.Name, sound.Loudness, sound.LoopLength,
                        sound.Tune, fmt::join(sound.Layers, "\n"));
        baked.merge(
            cache.Deliver(recipe, out / sound.Folder, [&](const fs::path& to) { MakeSound(sound, to); }));
    }
    // Has to wait until the loop is done, when `baked` covers every sound.
    RemoveAllBut(baked, out);
}

}  // namespace Content
