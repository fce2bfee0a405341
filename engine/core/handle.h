// `Handle<T>` is how one object remembers another past the current call. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace Engine {

// The base of whatever a handle can name or an event subscription can belong to.
class Object {
public:
    // Outlives its object for as long as someone refers to it.
    class Trace {
    public:
        Trace() = default;
        explicit Trace(const Object& object);
        Trace(const Trace& other) : record(other.record) {
            if (record) ++record->References;
        }
        Trace(Trace&& other) noexcept : record(std::exchange(other.record, nullptr)) {}
        Trace& operator=(Trace other) noexcept {
            std::swap(record, other.record);
            return *this;
        }
        ~Trace();

        // Counts from 1, and is 0 once the object is destroyed.
        std::uint32_t Life() const { return record ? record->Life : 0; }

    private:
        friend class Object;
        struct Record {
            std::uint32_t References = 1;
            std::uint32_t Life = 1;
        };
        Record* record = nullptr;
    };

    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { MarkDestroyed(); }

protected:
    // Empties the handles taken so far. The object lives on, and so do its subscriptions.
    void BeginNewLife();
    // Empties every handle and ends the subscriptions, ahead of the destructor.
    void MarkDestroyed();

private:
    const Trace& OwnTrace() const;

    mutable Trace trace;
};

// Reads as empty once its target is destroyed or, for a pooled object, released.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : target(&object), trace(object), life(trace.Life()) {}
    Handle(T* object) {
        if (object) *this = Handle(*object);
    }
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return life != 0 && trace.Life() == life ? target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T* target = nullptr;
    Object::Trace trace;
    std::uint32_t life = 0;
};

}  // namespace Engine
