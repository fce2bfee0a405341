// A device with the account packages started against the real services, and a finger for their forms.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "engine/scene/node.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/services/local_services.h"

namespace Testing {

// The active node of that name below the top-level node `root`, or null.
Engine::Node* Shown(const std::string& root, const std::string& name);
// Waits for the node, and taps its middle through the real input path.
void Tap(const std::string& root, const std::string& name);
void TapAt(Engine::Vec2 screenPoint);
// Saves a picture of the screen when TOVRENHAL_SHOTS names a folder.
void Shot(const std::string& name);

class AccountsTest : public EngineTest {
protected:
    void SetUp() override;

    LocalServices services;
};

}  // namespace Testing
