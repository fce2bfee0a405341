// What a phone does when another app comes to the front: game time stops, and the game gets no input.
#pragma once

#include <functional>
#include <string>

#include "engine/core/subscription.h"
#include "engine/scene/node.h"

namespace Sdk {

// Holds the game for as long as its node is active. The pointer reaches only `inputRoot` and what is below
// it, which by default is that node.
class Modal final : public Engine::Component {
public:
    explicit Modal(Engine::Handle<Engine::Node> inputRoot = nullptr) : inputRoot(std::move(inputRoot)) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<Engine::Node> inputRoot;
    Engine::Subscription suspension, capture;
};

// Covers the game with a shaded modal canvas of that name, filled by `build`, while the subscription lives.
// It outlasts scene switches.
Engine::Subscription ShowModal(std::string name, const std::function<void(Engine::Node& root)>& build);

}  // namespace Sdk
