// Plays one track of music, with fades, and effects by id on ten sources. It lasts for the whole run.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "game/common/singleton.h"

namespace Brackmoor::Game {

class SoundManager : public Singleton<SoundManager> {
public:
    enum class BGM { Lobby = 2, InGameReady = 11, InGameBattle = 12, InGameBoss = 13, None = 9999 };

    // One clip starts at most so many times within so many seconds of game time.
    static constexpr int COUNT_SFX_SAME_TIME = 3;
    static constexpr float TIME_SFX_SAME_TIME = 0.5f;

    std::string ClipNameButton = "sfx_common_button";
    // What PlayRandomShortsBGM draws from.
    std::vector<const AudioClip*> BgmClips;

    // An empty or unknown id plays nothing.
    void PlayEffect(const std::string& id, bool loop = false, float volume = 1);
    void PlayEffect(const AudioClip& clip) { PlayEffect(clip.Name); }
    void PlayButton() { PlayEffect(ClipNameButton); }
    void PlayPopupOpen() { PlayEffect("sfx_common_popup_open"); }
    void PlayPopupClose() { PlayEffect("sfx_common_popup_close"); }
    void PlayHitEffect();
    bool IsPlayEffect(const std::string& id) const;
    void StopEffect(const std::string& id);
    void StopAllEffect();

    // `duration` is the length of the fade out, and again of the fade in, in game time. Asking for the clip
    // that plays already changes nothing.
    void PlayBGM(BGM kind, float duration, bool loop = true);
    void PlayBGM(const AudioClip* clip, float duration, bool loop = true);
    void StopBGM(float duration);
    void TweenVolumeBGM(float volume);
    void WindBGM(float fraction);
    void PlayRandomShortsBGM();
    BGM CurrentBGM() const { return currentBGM; }

    // The player's two switches. SetMute toggles one, stores it, and answers whether it is now on.
    bool GetBGM() const { return volumeBGM == 1; }
    bool GetSFX() const { return volumeSFX == 1; }
    bool SetMuteBGM();
    bool SetMuteSFX();
    float VolumeBGM() const { return volumeBGM; }
    float VolumeSFX() const { return volumeSFX; }
    void SetVolumeBGM(float volume);
    void SetVolumeSFX(float volume);
    void SetVolumeSFXForAWhile(bool on);

protected:
    bool DontDestroyOnload() const override { return true; }
    void OnAwake() override;

private:
    struct SameTimeInfo {
        const AudioClip* Clip;
        float BlockTime = TIME_SFX_SAME_TIME;
    };

    void Update() override;
    // False when the clip plays already and goes on as it was.
    bool SwitchMusic(const AudioClip* clip, float duration, bool loop);
    Task<> FadeTo(float volume, float duration);
    Task<> SwitchTo(const AudioClip* clip, float duration);
    Task<> FadeAndStop(float duration);

    BGM currentBGM = BGM::None;
    float volumeBGM = 1, volumeSFX = 1;
    AudioSource* audioSourceBGM = nullptr;
    // From the least to the most recently started.
    std::vector<AudioSource*> audioSourcesEffect;
    std::vector<SameTimeInfo> sfxPlayingList;
    Tween volumeTween;
    // A switch or a stop of the music.
    TaskId fading{};
};

}  // namespace Brackmoor::Game
