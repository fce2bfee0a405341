/*
 * Tells a sound's position from the real clock and never asks the device, so the answers are the
 * same in silence. Play copies Clip and Loop, and later changes to them leave the current sound
 * alone.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace Engine {

void AudioSource::Play() {
    if (!Clip || !IsLive()) return StopPlaying();
    playing = Clip;
    looping = Loop;
    StartAt(0);
}

void AudioSource::StopPlaying() {
    playing = nullptr;
    AudioMixer::StopVoice(this);
}

bool AudioSource::IsPlaying() const {
    return playing && (looping || Time::Real() - startTime < playing->Length);
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    AudioMixer::SetVoiceVolume(this, volume);
}

float AudioSource::Position() const {
    return IsPlaying() ? static_cast<float>(std::fmod(Time::Real() - startTime, playing->Length)) : 0;
}

void AudioSource::Seek(float seconds) {
    if (IsPlaying()) StartAt(std::clamp(seconds, 0.0f, playing->Length));
}

void AudioSource::StartAt(float seconds) {
    // Set back by the position: seeking to 3 at clock 100 stores 97, which reads as 5 at clock
    // 102.
    startTime = Time::Real() - seconds;
    AudioMixer::StartVoice(this, bus, *playing, looping, volume, seconds);
}

}  // namespace Engine
