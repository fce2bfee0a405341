/*
 * Looks nodes up by path in the live scene and turns taps into input events, running frames in
 * between so that the screen can react. Lookups that need a node throw when it isn't there.
 */
#include "tests/support/ui/ui_test.h"

#include <span>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/ui/build.h"
#include "game/templates.h"
#include "packages/auth-session/auth_session_storage.h"
#include "packages/event-logging/event_logger_manager.h"

namespace Testing {
namespace {

using namespace Engine;

// The last match is the one in front.
Node* FindShown(std::span<Node* const> nodes, std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    for (auto each = nodes.rbegin(); each != nodes.rend(); ++each) {
        Node& node = **each;
        // Skips the whole subtree, as nothing below an inactive node shows.
        if (!node.ActiveInHierarchy()) continue;
        if (node.Name == path) return &node;
        // For "SimplePopup/buttonConfirm", a node named SimplePopup has its children searched for
        // "buttonConfirm", while other nodes pass the whole path down, which is how levels are
        // skipped. A path without a slash never gets cut here, since its match has already
        // returned above.
        if (Node* found = FindShown(node.Children(), node.Name == name ? path.substr(name.size() + 1) : path))
            return found;
    }
    return nullptr;
}

Node& RequireShown(const std::string& path) {
    Node* const node = FindShown(Node::TopLevel(), path);
    if (!node) throw std::runtime_error(path + " is not on the screen");
    return *node;
}

}  // namespace

void UiTest::SetUp() {
    GameTest::SetUp();
    Brackmoor::Game::RegisterGameTemplates();
    // Analytics with nowhere to go.
    Korvin::Session::StartUp::Main();
    namespace Logging = Korvin::Analytics::EventLogging;
    Logging::EventLoggerManager::Initialize({}, Logging::EventLogClientConfig(Logging::LoggerOptions{}));
}

void UiTest::TearDown() {
    // Comes before the base class shuts the frame loop down, so errors logged during shutdown
    // don't count.
    EXPECT_EQ(log.Errors(), "");
    GameTest::TearDown();
}

Node& UiTest::AddScreen() {
    return AddCanvas(Node::Create("Screen"), "canvas").GetNode();
}

Node* UiTest::Shown(const std::string& path) {
    return FindShown(Node::TopLevel(), path);
}

std::string UiTest::TextOf(const std::string& path) {
    const Text* const text = RequireShown(path).GetInChildren<Text>();
    return text ? text->GetText() : "";
}

Vec2 UiTest::PointOf(const std::string& path) {
    return RectTransform::Of(RequireShown(path)).ScreenRect().Center();
}

// The default 0.04 s holds the finger down for two frames; the extra frame lets the release be
// handled.
void UiTest::Press(Vec2 point, double seconds) {
    Input::PushPress(point);
    RunSeconds(seconds);
    Input::PushRelease(point);
    RunFrames();
}

void UiTest::Tap(const std::string& path) {
    Settle();
    // The position is read only after settling, since a popup still moving would no longer be
    // under the point.
    Press(PointOf(path));
    Settle();
}

}  // namespace Testing
