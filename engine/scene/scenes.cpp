/*
 * Keeps scenes as templates under "Scenes/" and switches between them in two stages: Load checks
 * the name and only notes the request, and CarryOutLoad later clears the tree unless the load is
 * additive, builds the scene and raises Loaded.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <optional>

#include "engine/core/errors.h"
#include "engine/scene/resources.h"

namespace Engine::Scenes {
namespace {

struct Request {
    std::string Name;
    bool Additive = false;
};

std::optional<Request> pending;
std::string currentName;

std::string ResourcePath(const std::string& name) {
    return "Scenes/" + name;
}

// Repeats, because a dying component may make a new node, which must not leak into the next scene.
void DestroyTopLevel(bool keptOnesToo) {
    const auto mustGo = [&](const Node* node) { return keptOnesToo || !node->IsKeptAcrossScenes(); };
    while (std::ranges::any_of(Node::TopLevel(), mustGo)) {
        // Destroy only queues, so the live top-level list stays put during this walk.
        for (Node* node : Node::TopLevel()) {
            if (mustGo(node)) node->Destroy();
        }
        Node::FreeDoomed();
    }
}

}  // namespace

void Register(std::string name, std::function<void(Node&)> build) {
    Resources::Register(ResourcePath(name), std::move(build));
}

bool Exists(const std::string& name) {
    return Resources::FindTemplate(ResourcePath(name)) != nullptr;
}

void Load(const std::string& name, bool additive) {
    if (!Exists(name)) throw ArgumentException("There is no scene named \"" + name + "\".");
    pending = Request{name, additive};
}

bool IsLoadPending() {
    return pending.has_value();
}

const std::string& CurrentName() {
    return currentName;
}

Event<const std::string&>& Loaded() {
    static Event<const std::string&> loaded;
    return loaded;
}

void CarryOutLoad() {
    if (!pending) return;
    // Taken out before any hook runs, so a Load made by a builder or a Loaded listener waits for
    // the next call and is not wiped.
    const Request request = *std::exchange(pending, std::nullopt);
    if (!request.Additive) {
        DestroyTopLevel(false);
        currentName = request.Name;
    }
    Resources::FindTemplate(ResourcePath(request.Name))->Instantiate();
    Loaded().Raise(request.Name);
}

void DestroyEverything() {
    pending.reset();
    // Two passes, so kept nodes still exist while the others run their last hooks.
    DestroyTopLevel(false);
    DestroyTopLevel(true);
    currentName.clear();
}

}  // namespace Engine::Scenes
