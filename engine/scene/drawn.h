// A field of a component that drawing reads. Setting it to another value tells the component's node, so
// that what was drawn from the node's branch is known to be out of date (see Node::Edition).
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/component.h"

namespace Engine {

template <class T>
class Drawn {
public:
    explicit Drawn(Component* owner, T value = T{}) : owner(owner), value(std::move(value)) {}
    Drawn(const Drawn&) = delete;

    Drawn& operator=(T newValue) {
        if (!(newValue == value)) {
            value = std::move(newValue);
            owner->NoteChange();
        }
        return *this;
    }
    Drawn& operator=(const Drawn& other) { return *this = other.value; }
    // Changes some of the value's members: Style.Change([](TextStyle& style) { style.Wrap = false; }).
    template <class Edit>
    Drawn& Change(Edit edit) {
        T changed = value;
        edit(changed);
        return *this = std::move(changed);
    }

    const T& Get() const { return value; }
    operator const T&() const { return value; }
    // The pointed-to object for a pointer, the value's members otherwise.
    auto operator->() const {
        if constexpr (std::is_pointer_v<T>) {
            return value;
        } else {
            return std::addressof(value);
        }
    }

private:
    Component* owner;
    T value;
};

}  // namespace Engine
