// Plays the maker's logo on a canvas of its own, and says when it has finished. It counts real time, so a
// game that was left paused cannot hold it up.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/render/atlas.h"
#include "engine/scene/node.h"
#include "engine/scene/resources.h"

namespace Korvin::Scripting::Splash {

class KorvinSplashPlayer : public Engine::Component {
public:
    // Set by the scene.
    bool PlayAutomatically = false;
    Engine::Template CustomCanvas;
    // The logo. It holds an animator with a clip of the name CustomAnimClip.
    Engine::Template CustomPrefab;
    std::string CustomAnimClip;
    // 0 hides the sub-logo.
    int SubLogoType = 0;
    const Engine::Sprite* SubLogoSprite = nullptr;
    // Choices of the scene's layout, which playing does not read.
    int CompanyType = 0;
    bool EnabledCustomPosition = false;
    Engine::Vec2 CustomLogoAnchoredPosition{0, 0};

    // Raised while the logo is still on screen.
    Engine::Event<> OnFinishedSplashEvent;

    // Both throw while a play runs, when a part is missing, and in a scene without a camera.
    void Play();
    Engine::Task<> PlayAsync();
    bool IsPlaying() const { return isPlaying; }

protected:
    void Start() override;

private:
    void CheckSetup() const;
    Engine::Task<> ShowLogo();
    void DressSubLogo(Engine::Node& logo) const;

    bool isPlaying = false;
};

}  // namespace Korvin::Scripting::Splash
