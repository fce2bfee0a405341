// A chain of handlers, called in the order they were added. Main thread only.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/subscription.h"

namespace Engine {

// What an event does whatever its arguments are.
class EventChain {
public:
    // Removes the last handler that the owner added under the key.
    void Remove(const Object& owner, std::string_view key = {});
    bool Contains(const Object& owner, std::string_view key = {}) const;
    void Clear();
    std::size_t Count() const;
    bool IsEmpty() const { return Count() == 0; }

protected:
    struct Link {
        const Object* Owner = nullptr;
        Object::Trace OwnerTrace;
        std::string Key;
        bool Removed = false;

        bool IsLive() const { return !Removed && (!Owner || OwnerTrace.Life() != 0); }
    };

    void Append(std::shared_ptr<Link> link, const Object* owner, std::string_view key);
    Subscription AppendUntilReset(std::shared_ptr<Link> link);

    std::vector<std::shared_ptr<Link>> links;

private:
    Link* Find(const Object& owner, std::string_view key) const;
};

template <class... Args>
class Event : public EventChain {
public:
    using Handler = std::function<void(Args...)>;

    // The handler stays until its owner is destroyed.
    void Add(const Object& owner, Handler handler, std::string_view key = {}) {
        Append(MakeLink(std::move(handler)), &owner, key);
    }
    // The handler stays as long as the event: for an event of one's own parts, such as a popup's button.
    void Add(Handler handler) { Append(MakeLink(std::move(handler)), nullptr, {}); }
    // The handler stays as long as the subscription.
    Subscription Subscribe(Handler handler) { return AppendUntilReset(MakeLink(std::move(handler))); }

    // Runs over a copy of the chain, so a handler may change the chain or destroy the event. A handler added
    // meanwhile is not called, and neither is one removed meanwhile. An exception reaches the raiser.
    void Raise(Args... args) const {
        if (links.empty()) return;
        const auto chain = links;
        for (const auto& link : chain) {
            if (link->IsLive()) static_cast<const HandlerLink&>(*link).Call(args...);
        }
    }

private:
    struct HandlerLink : Link {
        Handler Call;
    };

    static std::shared_ptr<Link> MakeLink(Handler handler) {
        auto link = std::make_shared<HandlerLink>();
        link->Call = std::move(handler);
        return link;
    }
};

// An event on which an owner holds at most one handler under a key: adding another takes out the one before.
template <class... Args>
class DistinctEvent : public Event<Args...> {
public:
    using Event<Args...>::Add;
    void Add(const Object& owner, typename Event<Args...>::Handler handler, std::string_view key = {}) {
        this->Remove(owner, key);
        Event<Args...>::Add(owner, std::move(handler), key);
    }
};

}  // namespace Engine
