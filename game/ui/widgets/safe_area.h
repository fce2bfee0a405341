// Keeps its node's rectangle inside the part of the screen that nothing covers.
#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace Korvin::Utils {

class SafeArea : public Engine::Component {
public:
    bool ConformLeft = true, ConformRight = true, ConformTop = true, ConformBottom = true;
    bool Logging = false;
    // With the inset in pixels, whenever the area is applied.
    Engine::Event<float> OnSafeAreaTop, OnSafeAreaBottom;

    void OnUpdateSafeArea();

protected:
    void Awake() override;

private:
    void Update() override;

    std::optional<Engine::Rect> lastSafeArea;
};

}  // namespace Korvin::Utils
