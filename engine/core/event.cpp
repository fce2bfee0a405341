/*
 * Handlers leave a chain in two steps: a link is first marked as removed, and the next Append
 * sweeps dead links out. Raise runs over a copy that shares the same links, so a mark reaches a
 * run already under way.
 */
#include "engine/core/event.h"

namespace Engine {

void EventChain::Remove(const Object& owner, std::string_view key) {
    if (Link* link = Find(owner, key)) link->Removed = true;
}

bool EventChain::Contains(const Object& owner, std::string_view key) const {
    return Find(owner, key) != nullptr;
}

void EventChain::Clear() {
    for (const auto& link : std::exchange(links, {})) link->Removed = true;
}

std::size_t EventChain::Count() const {
    return std::ranges::count_if(links, &Link::IsLive);
}

void EventChain::Append(std::shared_ptr<Link> link, const Object* owner, std::string_view key) {
    std::erase_if(links, [](const auto& old) { return !old->IsLive(); });
    link->Owner = owner;
    // The trace tells when the owner is gone, so a new object at the same address does not match
    // an old link.
    if (owner) link->OwnerTrace = Object::Trace(*owner);
    link->Key = key;
    links.push_back(std::move(link));
}

Subscription EventChain::AppendUntilReset(std::shared_ptr<Link> link) {
    Append(link, nullptr, {});
    // The weak pointer lets a subscription outlive the chain and does not keep the handler alive.
    return Subscription([weak = std::weak_ptr(link)] {
        if (const auto held = weak.lock()) held->Removed = true;
    });
}

EventChain::Link* EventChain::Find(const Object& owner, std::string_view key) const {
    const auto found = std::find_if(links.rbegin(), links.rend(), [&](const auto& link) {
        return link->IsLive() && link->Owner == &owner && link->Key == key;
    });
    return found == links.rend() ? nullptr : found->get();
}

}  // namespace Engine
