/*
 * Holds the components that take per-frame steps and walks them in the order they joined, one walk
 * per step. RunStarts opens a frame by closing the gaps; the later walks rely on slots staying put
 * until then. Each component is started before its first step.
 */
#include "engine/scene/update_list.h"

#include <vector>

#include "engine/scene/component.h"

namespace Engine {
namespace {

constexpr unsigned char UpdateBit = 1, AnimateBit = 2, LateUpdateBit = 4, EveryStep = 7;

// A component that leaves makes a gap, which is closed before the next frame's walks.
std::vector<Component*>& Listed() {
    static auto& listed = *new std::vector<Component*>;
    return listed;
}

}  // namespace

void UpdateList::Add(Component& component) {
    if (component.idleSteps == EveryStep) return;
    component.listIndex = Listed().size();
    Listed().push_back(&component);
}

void UpdateList::Remove(Component& component) {
    if (component.listIndex == Component::Unlisted) return;
    Listed()[component.listIndex] = nullptr;
    component.listIndex = Component::Unlisted;
}

void UpdateList::RunStarts() {
    CloseGaps();
    // Rereads the size, so a component that joins during a Start is started in this same walk.
    for (std::size_t i = 0; i < Listed().size(); ++i) {
        if (Component* component = Listed()[i]) StartOnce(*component);
    }
}

void UpdateList::RunUpdates() {
    RunStep(&Component::Update, UpdateBit);
}

void UpdateList::RunAnimation() {
    RunStep(&Component::Animate, AnimateBit);
}

void UpdateList::RunLateUpdates() {
    RunStep(&Component::LateUpdate, LateUpdateBit);
}

void UpdateList::StartOnce(Component& component) {
    if (component.started) return;
    // Set before the call, so Start cannot run twice.
    component.started = true;
    component.Call(&Component::Start);
}

// Those who join during the walk wait for the next one, so nobody takes a step twice in a frame.
void UpdateList::RunStep(void (Component::*step)(), unsigned char stepBit) {
    std::vector<Component*>& listed = Listed();
    for (std::size_t i = 0, count = listed.size(); i < count; ++i) {
        Component* const component = listed[i];
        if (!component || component->idleSteps & stepBit) continue;
        StartOnce(*component);
        // Start may have taken the component off the list, which empties its slot.
        if (listed[i]) component->Call(step);
    }
}

void UpdateList::CloseGaps() {
    std::vector<Component*>& listed = Listed();
    std::size_t kept = 0;
    for (Component* component : listed) {
        if (!component) continue;
        // Slots A, gap, C, D, where D now idles in all three steps, become A at 0 and C at 1; D is
        // unlisted.
        const bool hasWork = component->idleSteps != EveryStep;
        component->listIndex = hasWork ? kept : Component::Unlisted;
        if (hasWork) listed[kept++] = component;
    }
    listed.resize(kept);
}

}  // namespace Engine
