// Templates, and the index that finds them by resource path ("Popups/SimplePopup"). A path is only a key:
// it never touches the file system.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Node;

// A recipe for a node tree. Every copy is built afresh, so its parts refer to each other and never to the
// parts of another copy.
struct Template {
    // The name of each copy's root.
    std::string Name;
    // Fills the root with components and children. Nothing in it wakes before this returns.
    std::function<void(Node& root)> Build;

    explicit operator bool() const { return static_cast<bool>(Build); }

    // The copy is active, unless Build deactivated its root.
    Node& Instantiate(Node* parent = nullptr) const;
    // The copy stays asleep until it is activated.
    Node& InstantiateInactive(Node* parent = nullptr) const;
};

namespace Resources {

// The template is named after the last segment of the path. Registering a path again replaces its builder.
void Register(std::string path, std::function<void(Node& root)> build);

// Null when nothing is registered there. The template lives as long as the program.
const Template* FindTemplate(std::string_view path);

}  // namespace Resources
}  // namespace Engine
