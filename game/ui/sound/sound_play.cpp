/*
 * Plays the effects a layout asks for through the shared SoundManager, either one fixed clip or
 * one looked up by id, and adds the common click to a button.
 */
#include "game/ui/sound/sound_play.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "game/ui/sound/sound_manager.h"

namespace Brackmoor::Game {

void SoundPlay::PlaySound() const {
    SoundManager::Instance().PlayEffect(SoundClipName, false, AudioVolume);
}

void SoundPlay::PlaySoundById(const std::string& id) const {
    const auto found = std::ranges::find(SoundDatas, id, &SoundData::ID);
    // With duplicate ids the first entry wins; an id that matches no entry plays nothing.
    if (found != SoundDatas.end()) SoundManager::Instance().PlayEffect(found->ClipName, false, AudioVolume);
}

void ButtonSound::Awake() {
    if (Button* button = GetNode().Get<Button>())
        button->OnClick.Add([] { SoundManager::Instance().PlayButton(); });
}

}  // namespace Brackmoor::Game
