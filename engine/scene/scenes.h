// Scenes by name. A scene is a template whose root stands at the top of the tree.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace Engine::Scenes {

void Register(std::string name, std::function<void(Node& root)> build);
bool Exists(const std::string& name);

// The switch happens at the end of the frame: every node that is not kept across scenes is destroyed (unless
// the load is additive), and the scene is built. A later request replaces one that is still pending. Throws
// ArgumentException for an unknown name.
void Load(const std::string& name, bool additive = false);
bool IsLoadPending();

// The scene last loaded in place of the others; empty before the first.
const std::string& CurrentName();

// Raised with the scene's name once it is built and awake.
Event<const std::string&>& Loaded();

// Every T on an active node, in the order of the tree.
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> all;
    for (const Node* top : Node::TopLevel()) {
        if (!top->ActiveInHierarchy()) continue;
        for (T* found : top->GetAllInChildren<T>()) all.push_back(found);
    }
    return all;
}

template <class T>
T* Find() {
    for (const Node* top : Node::TopLevel()) {
        if (T* found = top->ActiveInHierarchy() ? top->GetInChildren<T>() : nullptr) return found;
    }
    return nullptr;
}

// The frame loop's own steps.
void CarryOutLoad();
void DestroyEverything();

}  // namespace Engine::Scenes
