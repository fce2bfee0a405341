// Marks the root of a logo template, and names the image of its optional sub-logo.
#pragma once

#include "engine/ui/image.h"

namespace Korvin::Scripting::Splash {

class KorvinSplash : public Engine::Component {
public:
    Engine::Image* SubLogoImage = nullptr;
};

}  // namespace Korvin::Scripting::Splash
