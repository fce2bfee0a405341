// The components through which a layout makes sounds.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

// For the events of a layout's clips.
class SoundPlay : public Component {
public:
    struct SoundData {
        std::string ID;
        std::string ClipName;
    };

    float AudioVolume = 1;
    std::string SoundClipName;
    std::vector<SoundData> SoundDatas;

    void PlaySound() const;
    void PlaySoundById(const std::string& id) const;
};

// Gives the plain Button of its node the common click.
class ButtonSound : public Component {
protected:
    void Awake() override;
};

}  // namespace Brackmoor::Game
