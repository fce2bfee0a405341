// Boxes in the world that a point can be tested against.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace Engine {

// Its layer is its node's.
class BoxCollider : public Component {
public:
    explicit BoxCollider(Vec2 size = Vec2(1), Vec2 offset = Vec2(0)) : Size(size), Offset(offset) {}

    Vec2 Size;
    Vec2 Offset;

    bool Contains(Vec2 worldPoint) const;
};

// For a component on the node of a collider: the touch, as the main camera sees it, on the first collider
// under the press. It arrives whether or not the interface took the touch too.
class ColliderTouchHandler {
public:
    virtual void OnTouchDown() {}
    // Every later frame until the release.
    virtual void OnTouchDrag() {}
    // At a release over the same collider, before OnTouchUp.
    virtual void OnTouchClick() {}
    virtual void OnTouchUp() {}

protected:
    ~ColliderTouchHandler() = default;
};

namespace Physics {

// The live colliders at a point, on the given layers or on all: lower layers first, and within a layer the
// one whose centre is nearest.
std::vector<BoxCollider*> OverlapPoint(Vec2 worldPoint, std::initializer_list<int> layers = {});

// The input step's own.
void Dispatch(const Touch& touch);

}  // namespace Physics
}  // namespace Engine
