// Plays one clip at a time on a bus, in real time. It falls silent when it is disabled.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace Engine {

class AudioSource : public Component {
public:
    explicit AudioSource(AudioBus bus = AudioBus::Effects) : bus(bus) {}

    // Both are read by Play.
    const AudioClip* Clip = nullptr;
    bool Loop = false;

    void Play();
    void StopPlaying();
    bool IsPlaying() const;

    float Volume() const { return volume; }
    void SetVolume(float value);

    // In seconds from the clip's start. Only music is heard to move.
    float Position() const;
    void Seek(float seconds);

protected:
    void OnDisable() override { StopPlaying(); }

private:
    void StartAt(float seconds);

    AudioBus bus;
    float volume = 1;
    const AudioClip* playing = nullptr;
    bool looping = false;
    double startTime = 0;
};

}  // namespace Engine
