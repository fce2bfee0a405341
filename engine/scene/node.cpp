/*
 * Keeps the node tree as raw pointers. A node sits in one sibling list, its parent's or the shared
 * top-level one, and its destructor deletes its children and components. Changes are stamped
 * upwards through NoteChange, while activity and stale world placement spread downwards and stop
 * at a node that already has the new state. Destroy only queues a node; FreeDoomed later puts it
 * to sleep, ends its tasks, runs the last hooks and deletes it.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/errors.h"

namespace Engine {
namespace {

struct Tree {
    std::vector<Node*> TopLevel;
    // Handles, not pointers: a node deleted along with a doomed ancestor leaves an empty handle
    // here, which FreeDoomed skips.
    std::vector<Handle<Node>> Doomed;
};

// Never destroyed: nodes are freed by the frame loop, not at the exit of the process.
Tree& TheTree() {
    static Tree& tree = *new Tree;
    return tree;
}

}  // namespace

Node::Node(std::string name, Node* parent) : Name(std::move(name)), parent(parent) {
    Siblings().push_back(this);
    NoteChange();
}

// Deletes children first, then components, last attached first. Each child's destructor takes the
// child out of this node's list, which is what ends the loop over children.
Node::~Node() {
    MarkDestroyed();
    for (Component* component : components) component->MarkDestroyed();
    while (!children.empty()) delete children.back();
    for (auto last = components.rbegin(); last != components.rend(); ++last) delete *last;
    std::erase(Siblings(), this);
    if (parent) parent->NoteChange();
}

Node& Node::Create(std::string name, Node* parent) {
    Node& node = *new Node(std::move(name), parent);
    node.RefreshActivity();
    return node;
}

Node& Node::Build(std::string name, Node* parent, const std::function<void(Node&)>& build) {
    Node& node = *new Node(std::move(name), parent);
    // While asleep, the node and whatever build adds below it count as inactive, since a child is
    // active only under an active parent. If build throws, the node stays asleep until it is
    // freed.
    node.asleep = true;
    try {
        build(node);
    } catch (...) {
        node.Destroy();
        throw;
    }
    node.asleep = false;
    node.RefreshActivity();
    return node;
}

std::span<Node* const> Node::TopLevel() {
    return TheTree().TopLevel;
}

std::vector<Node*>& Node::Siblings() const {
    return parent ? parent->children : TheTree().TopLevel;
}

void Node::SetParent(Node* newParent, bool keepWorldPlacement) {
    if (newParent == parent) return;
    if (newParent && newParent->IsWithin(*this)) {
        throw InvalidOperationException("The node " + Path() + " cannot become its own descendant.");
    }
    const Vec2 worldPosition = Position(), worldScale = WorldScale();
    const float worldRotation = WorldRotation();

    if (parent) parent->NoteChange();
    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);
    InvalidateWorld();
    NoteChange();

    if (keepWorldPlacement) {
        const Vec2 outer = parent ? parent->WorldScale() : Vec2(1);
        // A parent with world scale 4 turns a world scale of 2 into a local 0.5. A zero on either
        // axis cannot be divided by, so the local scale is then left as it was.
        if (outer.x != 0 && outer.y != 0) scale = worldScale / outer;
        rotation = worldRotation - (parent ? parent->WorldRotation() : 0);
        SetPosition(worldPosition);
    }
    RefreshActivity();
    // Counts by index, because a hook may attach components and so move the list's storage.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->OnParentChanged(keepWorldPlacement);
}

void Node::SetSiblingIndex(int index) {
    std::vector<Node*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts places without the node itself: moving A to 1 in A, B, C gives B, A, C.
    // SetAsLastSibling would pass 3 here, which is clamped to 2.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    NoteChange();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view name) const {
    for (Node* child : children) {
        if (child->Name == name) return child;
        if (Node* found = child->Find(name)) return found;
    }
    return nullptr;
}

std::string Node::Path() const {
    return parent ? parent->Path() + "/" + Name : Name;
}

void Node::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActivity();
}

// The whole subtree changes state before any hook runs, so a hook sees a consistent tree and may change it.
void Node::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->Reconcile();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf && !asleep && (!parent || parent->activeInHierarchy);
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    NoteChange();
    for (Node* child : children) child->SpreadActivity(affected);
    // Children's components go in before the node's own, so those below are reconciled first, on
    // waking as on falling asleep.
    affected.insert(affected.end(), components.begin(), components.end());
}

void Node::SetLocalPosition(Vec2 value) {
    if (position == value) return;
    position = value;
    InvalidateWorld();
    NoteChange();
}

void Node::SetLocalScale(Vec2 value) {
    if (scale == value) return;
    scale = value;
    InvalidateWorld();
    NoteChange(LayoutReadsScale);
}

void Node::SetLocalRotation(float degrees) {
    if (rotation == degrees) return;
    rotation = degrees;
    InvalidateWorld();
    NoteChange();
}

void Node::SetPosition(Vec2 value) {
    SetLocalPosition(parent ? parent->World().Inverse().Point(value) : value);
}

Vec2 Node::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

float Node::WorldRotation() const {
    return parent ? parent->WorldRotation() + rotation : rotation;
}

void Node::NoteChange(bool seenByLayout) {
    // Only ever counts up, so that no two changes share an edition.
    static std::uint64_t last = 0;
    // One stamp serves the whole chain: after 41, a change gives 42 to the node and to every node
    // above it, while siblings keep their old editions.
    const std::uint64_t stamp = ++last;
    ownEdition = stamp;
    for (Node* at = this; at; at = at->parent) {
        at->edition = stamp;
        if (seenByLayout) at->layoutEdition = stamp;
    }
}

// Below a stale node everything is stale already.
void Node::InvalidateWorld() {
    // Holds because ComputeWorld refreshes the parents through World() before it clears its own
    // flag, so no fresh node lies under a stale one.
    if (worldIsStale) return;
    worldIsStale = true;
    for (Node* child : children) child->InvalidateWorld();
}

void Node::ComputeWorld() const {
    const Affine local = Affine::From(position, rotation, scale);
    world = parent ? parent->World() * local : local;
    worldIsStale = false;
}

Component& Node::Attach(Component* component) {
    component->node = this;
    components.push_back(component);
    NoteChange();
    component->Reconcile();
    return *component;
}

// The caster gives the address of the T part, which can differ from the component's own; the
// header's templates cast it back to the same T.
void* Node::FindComponent(Caster cast) const {
    for (Component* component : components) {
        if (void* found = cast(component)) return found;
    }
    return nullptr;
}

void* Node::FindInParent(Caster cast) const {
    void* const found = FindComponent(cast);
    return found || !parent ? found : parent->FindInParent(cast);
}

void* Node::FindInChildren(Caster cast, bool includeInactive) const {
    if (void* found = FindComponent(cast)) return found;
    for (const Node* child : children) {
        if (!includeInactive && !child->activeSelf) continue;
        if (void* found = child->FindInChildren(cast, includeInactive)) return found;
    }
    return nullptr;
}

void Node::VisitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const {
    for (Component* component : components) visit(*component);
    for (const Node* child : children) {
        if (includeInactive || child->activeSelf) child->VisitComponents(includeInactive, visit);
    }
}

void Node::Destroy() {
    if (std::exchange(doomed, true)) return;
    TheTree().Doomed.emplace_back(*this);
}

void Node::KeepAcrossScenes() {
    SetParent(nullptr);
    kept = true;
}

void Node::EndLife() {
    // A doomed node keeps its life: the queue in Doomed reaches it by handle, and an emptied
    // handle would leave it unfreed.
    if (!doomed) BeginNewLife();
    for (std::size_t i = 0; i < components.size(); ++i) {
        components[i]->BeginNewLife();
        components[i]->EndTasks();
    }
}

void Node::FreeDoomed() {
    // A node's last hooks may doom others.
    while (!TheTree().Doomed.empty()) {
        // Takes the batch out first, so that nodes doomed by hooks go to a fresh list and not into
        // the one being walked.
        for (const Handle<Node>& node : std::exchange(TheTree().Doomed, {})) {
            if (node) node->Free();
        }
    }
}

void Node::Free() {
    asleep = true;
    RefreshActivity();
    for (Component* component : GetAllInChildren<Component>(true)) component->EndTasks();
    for (Component* component : GetAllInChildren<Component>(true)) {
        // An earlier hook may have moved it out of harm's way, as a pool does with what it takes back.
        if (component->awake && component->node->IsWithin(*this)) component->Call(&Component::OnDestroy);
    }
    delete this;
}

}  // namespace Engine
