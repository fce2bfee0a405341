// One node of the tree that holds both the world and the interface. Its parent owns it; it owns its
// components. Nothing is freed before the end of a frame, so pointers hold for the length of any call.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Node final : public Object {
public:
    // Without a parent the node stands at the top of the tree, and goes with the next scene switch.
    static Node& Create(std::string name, Node* parent = nullptr);
    // Makes a node and lets `build` fill it; nothing in it wakes before `build` returns.
    static Node& Build(std::string name, Node* parent, const std::function<void(Node&)>& build);
    Node& AddChild(std::string name) { return Create(std::move(name), this); }

    // The nodes without a parent.
    static std::span<Node* const> TopLevel();

    std::string Name;
    // For point queries.
    int Layer = 0;

    // The tree. The span of children is live: copy it before a walk that adds or moves any.
    Node* Parent() const { return parent; }
    std::span<Node* const> Children() const { return children; }
    void SetParent(Node* newParent, bool keepWorldPlacement = true);
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsWithin(const Node& ancestor) const;
    // The first node of that name below this one, depth first, active or not.
    Node* Find(std::string_view name) const;
    // "Canvas/SimplePopup/buttonConfirm"
    std::string Path() const;

    // A node is active in the hierarchy when it and all its parents are active.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // Placement within the parent. Rotation is in degrees, anticlockwise.
    Vec2 LocalPosition() const { return position; }
    Vec2 LocalScale() const { return scale; }
    float LocalRotation() const { return rotation; }
    void SetLocalPosition(Vec2 value);
    void SetLocalScale(Vec2 value);
    void SetLocalScale(float value) { SetLocalScale(Vec2(value)); }
    void SetLocalRotation(float degrees);

    // Placement in the world.
    const Affine& World() const {
        if (worldIsStale) ComputeWorld();
        return world;
    }
    Vec2 Position() const { return World().Origin; }
    void SetPosition(Vec2 value);
    Vec2 WorldScale() const;
    float WorldRotation() const;

    // Changes whenever the node or anything below it changes in a way that drawing can see: its place in the
    // tree, its children, its components and whether they are live, its placement, and any field of its
    // visuals that is kept as Drawn. What was drawn from a branch with the same edition, from the same
    // placement of the branch's root, is drawn again the same.
    std::uint64_t Edition() const { return edition; }
    // The same for the node alone: it changes with the node's own state and its components, and not with
    // what lies below it. A visual draws from no other node's state.
    std::uint64_t OwnEdition() const { return ownEdition; }
    // The same for what layout reads: every change but a new scale, which no layout step reads but the one
    // of a node that says so.
    std::uint64_t LayoutEdition() const { return layoutEdition; }
    // Set by a component whose layout step reads its own node's scale.
    bool LayoutReadsScale = false;
    // Gives the node a new own edition, and the node and every node above it a new edition and layout
    // edition.
    void NoteChange() { NoteChange(true); }

    // On an active node the component wakes inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(new T(std::forward<Args>(args)...)));
    }
    std::span<Component* const> Components() const { return components; }

    // The first component that is a T, which may also be an interface; null when there is none.
    template <class T>
    T* Get() const {
        return static_cast<T*>(FindComponent(Cast<T>));
    }
    template <class T>
    T& GetOrAdd() {
        T* const found = Get<T>();
        return found ? *found : Add<T>();
    }
    // These three look at the node itself first. The downward ones skip children that are switched off.
    template <class T>
    T* GetInParent() const {
        return static_cast<T*>(FindInParent(Cast<T>));
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        return static_cast<T*>(FindInChildren(Cast<T>, includeInactive));
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        VisitComponents(includeInactive, [&](Component& component) {
            if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }

    // The node, its components and its children go at the end of the frame.
    void Destroy();
    bool IsDoomed() const { return doomed; }

    // Moves the node to the top of the tree, where it survives scene switches.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const { return kept; }

    // For a pool taking the node back: the handles to it and to its components become empty, and their tasks
    // and tweens end. Its children are not touched.
    void EndLife();

    // The frame loop's destruction step.
    static void FreeDoomed();

private:
    using Caster = void* (*)(Component*);

    Node(std::string name, Node* parent);
    ~Node() override;

    template <class T>
    static void* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }
    void* FindComponent(Caster cast) const;
    void* FindInParent(Caster cast) const;
    void* FindInChildren(Caster cast, bool includeInactive) const;
    void VisitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const;
    Component& Attach(Component* component);

    std::vector<Node*>& Siblings() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void InvalidateWorld();
    void NoteChange(bool seenByLayout);
    void ComputeWorld() const;
    void Free();

    Node* parent;
    std::vector<Node*> children;
    std::vector<Component*> components;

    Vec2 position{0}, scale{1};
    float rotation = 0;
    mutable Affine world;
    mutable bool worldIsStale = true;
    std::uint64_t edition = 0;
    std::uint64_t ownEdition = 0;
    std::uint64_t layoutEdition = 0;

    bool activeSelf = true;
    bool activeInHierarchy = false;
    // Being built or being freed: inactive whatever its own switch says.
    bool asleep = false;
    bool doomed = false;
    bool kept = false;
};

}  // namespace Engine
