/*
 * Keeps a chain of handlers for each event type in one map that the whole program shares, and
 * passes an event's arguments on to its chain.
 */
#include "game/common/event_manager.h"

#include <map>

#include "engine/core/event.h"

namespace Brackmoor::EventManager {
namespace {

std::map<EventType, Event<const EventArgs&>> events;

}  // namespace

void Add_Event(EventType type, const Object& owner, EventDelegate callBack, std::string_view key) {
    auto& chain = events[type];
    if (chain.Count() == 1 && chain.Contains(owner, key)) return;
    chain.Add(owner, std::move(callBack), key);
}

void Remove_Event(EventType type, const Object& owner, std::string_view key) {
    events[type].Remove(owner, key);
}

void Invoke_Event(EventType type, const EventArgs& args) {
    // An event without subscribers gets an empty chain here, so raising it is harmless.
    events[type].Raise(args);
}

void Release() {
    // Clears the chains but keeps the map entries, so a handler may call this without destroying
    // the chain that is being raised.
    for (auto& [type, chain] : events) chain.Clear();
}

}  // namespace Brackmoor::EventManager
