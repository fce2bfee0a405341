// The entries of a list on a screen: copies of one template, of which the first hidden one is used again.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/resources.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

template <class T>
class Copies {
public:
    Copies() = default;
    // The template's root must get a T.
    Copies(Node& parent, Template source) : parent(&parent), source(std::move(source)) {}

    // It is shown.
    T& Take() {
        const auto hidden =
            std::ranges::find_if(all, [](const T* copy) { return !copy->GetNode().ActiveSelf(); });
        T& copy =
            hidden != all.end() ? **hidden : *all.emplace_back(source.Instantiate(parent).template Get<T>());
        copy.GetNode().SetActive(true);
        return copy;
    }

    void HideAll() const {
        for (const T* copy : all) copy->GetNode().SetActive(false);
    }

    // Hidden ones too, in the order they were made.
    const std::vector<T*>& All() const { return all; }

private:
    Node* parent = nullptr;
    Template source;
    std::vector<T*> all;
};

}  // namespace Brackmoor::Game
