// What the player sees while the sign-in page loads.
#pragma once

#include "engine/scene/node.h"

namespace Korvin::AppleSignIn {

class LoadingIndicator : public Engine::Component {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class NormalLoadingIndicator final : public LoadingIndicator {
public:
    explicit NormalLoadingIndicator(Engine::Node& spinner) : spinner(spinner) {}

    // Degrees a second, clockwise.
    float rotateSpeed = 200;

    void Show() override { GetNode().SetActive(true); }
    void Hide() override { GetNode().SetActive(false); }

private:
    void Update() override;

    Engine::Node& spinner;
};

}  // namespace Korvin::AppleSignIn
