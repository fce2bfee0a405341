// Named pieces of SVG that sprites refer to by href="#id" or url(#id). Each sheet has its own, and falls back
// on those that all sheets share.
#pragma once

#include <set>

#include "tools/content/art/sprite.h"

namespace Content {

class Drawings {
public:
    Drawings(std::string source, const Drawings* shared) : source(std::move(source)), shared(shared) {}

    // `element` carries the id itself.
    void Add(const std::string& id, std::string element);

    // A sprite that shows the view of the markup at `scale` pixels to the unit. Its document holds only the
    // drawings that it uses, so that a change to any other leaves it as it was.
    Sprite MakeSprite(std::string name, const std::string& markup, const ViewBox& view, float scale) const;

private:
    const std::string& Find(const std::string& id, const std::string& user) const;
    void CollectUsed(const std::string& markup, std::set<std::string>& seen, std::string& definitions) const;

    std::string source;
    const Drawings* shared;
    std::map<std::string, std::string> elements;
};

// The pivot that puts a point of the drawing on the sprite's position.
std::array<float, 2> PivotAt(float x, float y, const ViewBox& view);

}  // namespace Content
