/*
 * Plays effects on a fixed set of sources and music on a single one, with fades run as coroutines.
 * PlayEffect limits how often a clip starts through sfxPlayingList, which Update empties as time
 * passes. Both PlayBGM overloads go through SwitchMusic, which ends a running fade before it
 * starts another. The player's switches act on the level of a whole bus, while fades and tweens
 * act on the music source's own volume, so the two do not overwrite each other.
 */
#include "game/ui/sound/sound_manager.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/host/preferences.h"
#include "game/common/constant.h"
#include "game/common/util.h"

namespace Brackmoor::Game {
namespace {

constexpr int EffectCount = 10;

const AudioClip* EffectClip(const std::string& id) {
    return id.empty() ? nullptr : AudioClip::Find("SFX/" + id);
}

const AudioClip* MusicClip(SoundManager::BGM kind) {
    switch (kind) {
        case SoundManager::BGM::Lobby: return AudioClip::Find("BGM/Lobby");
        case SoundManager::BGM::InGameReady: return AudioClip::Find("BGM/InGameReady");
        case SoundManager::BGM::InGameBattle: return AudioClip::Find("BGM/InGameBattle");
        case SoundManager::BGM::InGameBoss: return AudioClip::Find("BGM/InGameBoss");
        default: return nullptr;
    }
}

// Maps 0 to 1 onto -80 to 0 decibels: 0.5 gives -40. Values outside the range are clamped first.
void SetLevel(AudioBus bus, float volume) {
    AudioMixer::SetBusDecibels(bus, std::clamp(volume, 0.0f, 1.0f) * 80 - 80);
}

// Returns exactly 1 or 0, which matters because GetBGM and GetSFX compare with 1.
float StoreSwitch(const char* key, bool on) {
    Preferences::SetFloat(key, on ? 1 : 0);
    Preferences::Save();
    return on ? 1 : 0;
}

}  // namespace

void SoundManager::OnAwake() {
    audioSourceBGM = &GetNode().AddChild("AudioSourceBGM").Add<AudioSource>(AudioBus::Music);
    Node& effects = GetNode().AddChild("AudioSourcesSFX");
    for (int i = 0; i < EffectCount; ++i)
        audioSourcesEffect.push_back(&effects.Add<AudioSource>(AudioBus::Effects));
    // With nothing stored yet, the default of 1 leaves the switch on.
    SetVolumeBGM(Preferences::GetFloat(Constant::PREFS_BGM, 1));
    SetVolumeSFX(Preferences::GetFloat(Constant::PREFS_SFX, 1));
}

void SoundManager::Update() {
    // An entry counts down from its start and goes after half a second, whether or not the sound
    // has ended.
    for (SameTimeInfo& start : sfxPlayingList) start.BlockTime -= Time::DeltaTime();
    std::erase_if(sfxPlayingList, [](const SameTimeInfo& start) { return start.BlockTime <= 0; });
}

void SoundManager::PlayEffect(const std::string& id, bool loop, float volume) {
    const AudioClip* const clip = EffectClip(id);
    // A fourth start of the same clip within half a second is dropped, however many sources are
    // free.
    if (!clip || std::ranges::count(sfxPlayingList, clip, &SameTimeInfo::Clip) >= COUNT_SFX_SAME_TIME) return;

    // With every source busy, the oldest sound that will end anyway is cut off.
    auto source = std::ranges::find_if_not(audioSourcesEffect, &AudioSource::IsPlaying);
    if (source == audioSourcesEffect.end())
        source = std::ranges::find_if_not(audioSourcesEffect, &AudioSource::Loop);
    // Reached when every source is playing a loop; the new sound is then dropped.
    if (source == audioSourcesEffect.end()) return;

    (*source)->SetVolume(volume);
    (*source)->Clip = clip;
    (*source)->Loop = loop;
    (*source)->Play();
    // Moves the source just used to the back, which keeps the list ordered by start: with B
    // chosen, A B C becomes A C B. This must follow the lines above, since the iterator then
    // points at another source.
    std::rotate(source, source + 1, audioSourcesEffect.end());
    sfxPlayingList.push_back({clip});
}

void SoundManager::PlayHitEffect() {
    PlayEffect(Format("sfx_ingame_common_hit_{0}", Util::GetRandom(1, 4)));
}

bool SoundManager::IsPlayEffect(const std::string& id) const {
    return std::ranges::any_of(audioSourcesEffect, [clip = EffectClip(id)](const AudioSource* source) {
        return source->IsPlaying() && source->Clip == clip;
    });
}

void SoundManager::StopEffect(const std::string& id) {
    for (AudioSource* source : audioSourcesEffect) {
        if (source->Clip == EffectClip(id)) source->StopPlaying();
    }
}

void SoundManager::StopAllEffect() {
    for (AudioSource* source : audioSourcesEffect) source->StopPlaying();
}

void SoundManager::PlayBGM(BGM kind, float duration, bool loop) {
    // The kind is recorded only when SwitchMusic reports a change.
    if (kind != currentBGM && SwitchMusic(MusicClip(kind), duration, loop)) currentBGM = kind;
}

void SoundManager::PlayBGM(const AudioClip* clip, float duration, bool loop) {
    // A clip passed directly has no kind, so None is stored and a later request by kind gets past
    // the check above.
    if (SwitchMusic(clip, duration, loop)) currentBGM = BGM::None;
}

// The clip that plays already goes on as it is, at the volume it was tuned to, unless a fade was under way:
// cut short, that fade would leave it part-faded for good, so it comes back at full volume.
bool SoundManager::SwitchMusic(const AudioClip* clip, float duration, bool loop) {
    // This has to be read before the next line ends the routine.
    const bool wasFading = IsRunning(fading);
    StopAllRoutines();
    const bool keepsPlaying = audioSourceBGM->IsPlaying() && audioSourceBGM->Clip == clip;
    if (keepsPlaying && !wasFading) return false;

    // A tween left running would go on writing the volume during the fade.
    volumeTween.Kill();
    audioSourceBGM->SetVolume(1);
    if (keepsPlaying) return true;
    audioSourceBGM->Loop = loop;
    audioSourceBGM->Seek(0);
    // With nothing playing the duration is 0, so both fades are skipped and the new clip starts at
    // the full volume set above.
    fading = StartRoutine(SwitchTo(clip, audioSourceBGM->IsPlaying() ? duration : 0));
    return true;
}

// Clearing the kind lets the same music be asked for again, even during the fade. The fade leaves
// the source silent, and SwitchMusic sets the volume back to 1 for the next track.
void SoundManager::StopBGM(float duration) {
    StopAllRoutines();
    currentBGM = BGM::None;
    fading = StartRoutine(FadeAndStop(duration));
}

// The target must be 0 or 1, as the direction depends only on whether it is 0. The loop ends on an
// exact match, so it relies on the source holding its volume within that range when a step
// overshoots. With a duration of 0.5 and frames of 0.02 seconds, each step is 0.04, or 25 frames
// for a full fade. A duration of 0 leaves the volume as it is.
Task<> SoundManager::FadeTo(float volume, float duration) {
    while (duration > 0 && audioSourceBGM->Volume() != volume) {
        co_await NextFrame();
        const float step = Time::DeltaTime() / duration;
        audioSourceBGM->SetVolume(audioSourceBGM->Volume() + (volume == 0 ? -step : step));
    }
}

Task<> SoundManager::SwitchTo(const AudioClip* clip, float duration) {
    co_await FadeTo(0, duration);
    // The clip changes only after the fade out, so until then the source still names the old
    // track.
    audioSourceBGM->Clip = clip;
    audioSourceBGM->Play();
    co_await FadeTo(1, duration);
}

Task<> SoundManager::FadeAndStop(float duration) {
    co_await FadeTo(0, duration);
    audioSourceBGM->StopPlaying();
}

void SoundManager::TweenVolumeBGM(float volume) {
    // With the music switched off there is nothing to hear, so no tween starts.
    if (volumeBGM == 0) return;
    volumeTween.Kill();
    volumeTween = Tween::Value(*this, audioSourceBGM->Volume(), volume, 0.3f,
                               [this](float value) { audioSourceBGM->SetVolume(value); });
}

void SoundManager::WindBGM(float fraction) {
    if (audioSourceBGM->Clip) audioSourceBGM->Seek(audioSourceBGM->Clip->Length * fraction);
}

void SoundManager::PlayRandomShortsBGM() {
    std::vector<const AudioClip*> others = BgmClips;
    // Taking out the current clip from the copy prevents an immediate repeat. If no other is left,
    // the music goes on unchanged.
    std::erase(others, audioSourceBGM->Clip);
    if (!others.empty()) PlayBGM(Util::GetRandomEntry(others), 0.5f);
}

bool SoundManager::SetMuteBGM() {
    SetVolumeBGM(StoreSwitch(Constant::PREFS_BGM, !GetBGM()));
    return GetBGM();
}

bool SoundManager::SetMuteSFX() {
    SetVolumeSFX(StoreSwitch(Constant::PREFS_SFX, !GetSFX()));
    return GetSFX();
}

void SoundManager::SetVolumeBGM(float volume) {
    // The member keeps the value as given, while the bus gets it clamped. Anything other than
    // exactly 1 counts as off in GetBGM, so after 0.5 the next toggle sets 1.
    SetLevel(AudioBus::Music, volumeBGM = volume);
}

void SoundManager::SetVolumeSFX(float volume) {
    SetLevel(AudioBus::Effects, volumeSFX = volume);
}

// Switching effects back on leaves the level alone while the player has them off.
void SoundManager::SetVolumeSFXForAWhile(bool on) {
    if (!on) {
        // volumeSFX is left untouched, so GetSFX still gives the player's own choice when effects
        // come back.
        SetLevel(AudioBus::Effects, 0);
    } else if (GetSFX()) {
        SetLevel(AudioBus::Effects, 1);
    }
}

}  // namespace Brackmoor::Game
