#include "engine/scene/resources.h"

#include <map>

#include "engine/core/subscription.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

// What start-up registers serves the application's run. A template found earlier stays readable, but
// builds nothing once its run is over.
std::map<std::string, Template, std::less<>>& Index() {
    static std::map<std::string, Template, std::less<>> index;
    static const Subscription forgetting = FrameLoop::Stopped().Subscribe([] {
        for (auto& [path, found] : index) found.Build = nullptr;
    });
    return index;
}

}  // namespace

Node& Template::Instantiate(Node* parent) const {
    return Node::Build(Name, parent, Build);
}

Node& Template::InstantiateInactive(Node* parent) const {
    return Node::Build(Name, parent, [this](Node& root) {
        Build(root);
        root.SetActive(false);
    });
}

void Resources::Register(std::string path, std::function<void(Node&)> build) {
    std::string name = path.substr(path.rfind('/') + 1);
    Index()[std::move(path)] = {std::move(name), std::move(build)};
}

const Template* Resources::FindTemplate(std::string_view path) {
    const auto found = Index().find(path);
    return found == Index().end() || !found->second ? nullptr : &found->second;
}

}  // namespace Engine
