#include "engine/scene/resources.h"

#include <map>

#include "engine/scene/node.h"

namespace Engine {
namespace {

std::map<std::string, Template, std::less<>>& Index() {
    static std::map<std::string, Template, std::less<>> index;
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
    return found == Index().end() ? nullptr : &found->second;
}

}  // namespace Engine
