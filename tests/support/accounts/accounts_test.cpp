/*
 * Drives the UI from tests as a user would: waits until a named node is active, optionally saves a
 * screenshot, then presses and releases at the node's centre.
 */
#include "tests/support/accounts/accounts_test.h"

#include <cstdlib>

#include "engine/input/input.h"
#include "engine/render/scene_drawing.h"
#include "engine/ui/rect_transform.h"
#include "packages/apple-signin/korvin_apple_auth_manager.h"
#include "packages/auth-session/auth_session_storage.h"

namespace Testing {

using namespace Engine;

Node* Shown(const std::string& root, const std::string& name) {
    for (Node* top : Node::TopLevel()) {
        // An inactive match doesn't end the search, as another root may share the name.
        Node* const found = top->Name == root ? top->Find(name) : nullptr;
        if (found && found->ActiveInHierarchy()) return found;
    }
    return nullptr;
}

void Tap(const std::string& root, const std::string& name) {
    if (!RunUntil([&] { return Shown(root, name); }))
        throw std::runtime_error(root + "/" + name + " never showed");
    RunFrames(2);
    Shot(root + "-" + name);
    // Looked up afresh, so the tap lands where the node is after the two frames.
    TapAt(RectTransform::Of(*Shown(root, name)).ScreenRect().Center());
}

void TapAt(Vec2 screenPoint) {
    Input::PushPress(screenPoint);
    Input::PushRelease(screenPoint);
    RunFrames(3);
}

void Shot(const std::string& name) {
    // With the variable set to "out", Tap("Menu", "Play") writes out/Menu-Play.png; unset, nothing
    // is captured.
    if (const char* folder = std::getenv("TOVRENHAL_SHOTS")) {
        TakeScreenshot().SavePng(std::filesystem::path(folder) / (name + ".png"));
    }
}

void AccountsTest::SetUp() {
    Korvin::Session::StartUp::Main();
    // Templates are registered before the next call instantiates one.
    Korvin::AppleSignIn::RegisterTemplates();
    Korvin::AppleSignIn::AutoInstantiator::InstantiateTemplate();
}

}  // namespace Testing
