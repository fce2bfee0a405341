// The sound device and its two buses. Without a device everything works the same, in silence.
#pragma once

#include "engine/core/subscription.h"

namespace Engine {

struct AudioClip;

// Music is streamed, one clip at a time; effects overlap.
enum class AudioBus { Music, Effects };

namespace AudioMixer {

// Sound is heard while the subscription lives. A machine without a device gets a note in the log.
Subscription OpenDevice();

// 0 dB is full volume, and -80 dB or less is silence.
float BusDecibels(AudioBus bus);
void SetBusDecibels(AudioBus bus, float decibels);

// What an AudioSource drives. A voice is named by its source, and a source has at most one.
void StartVoice(const void* source, AudioBus bus, const AudioClip& clip, bool loop, float volume,
                float position);
void SetVoiceVolume(const void* source, float volume);
void StopVoice(const void* source);

}  // namespace AudioMixer
}  // namespace Engine
