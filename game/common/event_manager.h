// The game's event bus, for the few notifications that cross screens.
#pragma once

#include <functional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/handle.h"
#include "game/common/prelude.h"
#include "game/data/item_enums.h"

namespace Brackmoor {

enum class EventType {
    Update_RedDots = 0,  // a RedDotKind, or nothing for every dot
    UpdatedResourcesValue =
        1,                 // item id, new count, then optionally the change (0) and whether to show it (true)
    RefreshRemoveAds = 2,  // nothing
};

struct EventArgs {
    std::vector<std::variant<int, bool, Data::RedDotKind>> Values;

    std::size_t Count() const { return Values.size(); }

    // The argument at that position, or the fallback when it is absent or of another type.
    template <class T>
    T Get(std::size_t index, T fallback = {}) const {
        const T* value = index < Values.size() ? std::get_if<T>(&Values[index]) : nullptr;
        return value ? *value : fallback;
    }
};

using EventDelegate = std::function<void(const EventArgs&)>;

namespace EventManager {

// A handler is known by its owner and its key, and ends with its owner. Adding an event's only handler a
// second time does nothing.
void Add_Event(EventType type, const Object& owner, EventDelegate callBack, std::string_view key = {});
void Remove_Event(EventType type, const Object& owner, std::string_view key = {});

void Invoke_Event(EventType type, const EventArgs& args);
template <class... Values>
void Invoke_Event(EventType type, const Values&... values) {
    Invoke_Event(type, EventArgs{{values...}});
}

// Drops every subscription.
void Release();

}  // namespace EventManager
}  // namespace Brackmoor
