/*
 * Maps voices, each named by its source's address, to SDL_mixer's single music stream and a fixed
 * set of effect channels. What is heard is the voice's volume times the gain of its bus, and all
 * volumes are set again when either changes. A start first stops the source's earlier voice, then
 * sets the volume before playing, so that a channel does not begin at its last voice's level.
 * Without a device the bus levels are still kept, and apply once a voice starts.
 */
#include "engine/audio/audio_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace Engine::AudioMixer {
namespace {

constexpr int EffectChannels = 16;
constexpr float SilentDecibels = -80;

struct Voice {
    // Only compared, never followed. An effect's entry stays after its sound has ended, until the
    // channel is used again or the source is stopped.
    const void* Source = nullptr;
    float Volume = 1;
};

struct Device {
    Voice Music;
    std::array<Voice, EffectChannels> Effects;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> Stream{nullptr, Mix_FreeMusic};
    // Kept until the device closes, so that an effect is read from its file once, however often it
    // plays.
    std::map<const AudioClip*, std::shared_ptr<Mix_Chunk>> Samples;
};

Device* device = nullptr;
std::array<float, 2> busDecibels{};

int MixerVolume(AudioBus bus, float volume) {
    const float decibels = BusDecibels(bus);
    // At -20 dB the gain is 0.1, so a volume of 0.5 becomes 0.05 of 128, rounded to 6.
    const float gain = decibels <= SilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
    return static_cast<int>(std::lround(std::clamp(volume * gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void ApplyVolumes() {
    if (!device) return;
    Mix_VolumeMusic(MixerVolume(AudioBus::Music, device->Music.Volume));
    for (int channel = 0; channel < EffectChannels; ++channel) {
        Mix_Volume(channel, MixerVolume(AudioBus::Effects, device->Effects[channel].Volume));
    }
}

void ReportUnplayable(const AudioClip& clip) {
    Log::ErrorOnce("cannot play " + clip.File.string() + ": " + Mix_GetError());
}

void StartMusic(Voice voice, const AudioClip& clip, bool loop, float position) {
    // Freeing the old stream halts it, so new music also ends that of another source.
    device->Stream.reset(Mix_LoadMUS(clip.File.c_str()));
    if (!device->Stream) return ReportUnplayable(clip);
    device->Music = voice;
    ApplyVolumes();
    // For music the number counts plays, so 1 is once; for a channel, as in StartEffect, it counts
    // repeats, so 0 is once.
    Mix_FadeInMusicPos(device->Stream.get(), loop ? -1 : 1, 0, position);
}

void StartEffect(Voice voice, const AudioClip& clip, bool loop) {
    std::shared_ptr<Mix_Chunk>& sample = device->Samples[&clip];
    if (!sample) sample.reset(Mix_LoadWAV(clip.File.c_str()), Mix_FreeChunk);
    if (!sample) return ReportUnplayable(clip);

    const int channel = Mix_GroupAvailable(-1);
    // With all channels busy the new effect is dropped, and none that is playing is cut short.
    if (channel < 0) return;
    device->Effects[channel] = voice;
    ApplyVolumes();
    Mix_PlayChannel(channel, sample.get(), loop ? -1 : 0);
}

void CloseDevice() {
    // The stream and samples must be freed while the mixer is still open.
    delete std::exchange(device, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

Subscription OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("playing without sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {};
    }
    Mix_AllocateChannels(EffectChannels);
    device = new Device;
    return Subscription(CloseDevice);
}

float BusDecibels(AudioBus bus) {
    return busDecibels[static_cast<int>(bus)];
}

void SetBusDecibels(AudioBus bus, float decibels) {
    busDecibels[static_cast<int>(bus)] = decibels;
    ApplyVolumes();
}

void StartVoice(const void* source, AudioBus bus, const AudioClip& clip, bool loop, float volume,
                float position) {
    if (!device) return;
    StopVoice(source);
    if (bus == AudioBus::Music) {
        StartMusic({source, volume}, clip, loop, position);
    } else {
        // Effects take no position: they start from their beginning.
        StartEffect({source, volume}, clip, loop);
    }
}

void SetVoiceVolume(const void* source, float volume) {
    if (!device) return;
    if (device->Music.Source == source) device->Music.Volume = volume;
    for (Voice& voice : device->Effects) {
        if (voice.Source == source) voice.Volume = volume;
    }
    ApplyVolumes();
}

void StopVoice(const void* source) {
    if (!device) return;
    if (device->Music.Source == source) {
        Mix_HaltMusic();
        device->Music = {};
    }
    for (int channel = 0; channel < EffectChannels; ++channel) {
        if (device->Effects[channel].Source != source) continue;
        Mix_HaltChannel(channel);
        device->Effects[channel] = {};
    }
}

}  // namespace Engine::AudioMixer
