// The order of drawing: by layer, then by order within the layer, then by place in the tree.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

// From back to front: "Background", "Default", "Field", "Unit", "Effect", "UI", "UIUnit", "UIParticle",
// "Popup". Any other name is logged as an error and stands for "Default".
class SortingLayer {
public:
    SortingLayer() = default;
    SortingLayer(std::string_view name);
    SortingLayer(const char* name) : SortingLayer(std::string_view(name)) {}
    SortingLayer(const std::string& name) : SortingLayer(std::string_view(name)) {}

    std::string_view Name() const;
    int Rank() const { return rank; }
    bool operator==(const SortingLayer&) const = default;

private:
    int rank = 1;
};

struct Sorting {
    SortingLayer Layer{};
    int Order = 0;

    bool operator==(const Sorting&) const = default;
};

}  // namespace Engine
