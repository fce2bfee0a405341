// A buffer of fixed length with one owner, which frees it by Dispose or at the latest by going out of scope.
#pragma once

#include <climits>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/errors.h"

namespace Korvin {

template <class T>
    requires std::is_trivially_copyable_v<T>
class NativeAlloc {
public:
    using Array = std::conditional_t<std::is_same_v<T, char>, Engine::Bytes, std::vector<T>>;

    // The elements start with no particular value. There is no empty buffer.
    explicit NativeAlloc(int size) : size(size) {
        if (size <= 0) throw Engine::ArgumentNullException("size");
        if (size == INT_MAX) throw Engine::ArgumentOutOfRangeException("size");
        elements = std::make_unique_for_overwrite<T[]>(static_cast<std::size_t>(size));
    }

    int Length() const { return IsNull() ? 0 : size; }
    bool IsNull() const { return !elements; }
    void Dispose() { elements.reset(); }

    T& operator[](int index) const {
        if (index < 0 || index >= Length()) throw Engine::ArgumentOutOfRangeException("index");
        return begin()[index];
    }
    T* begin() const { return elements.get(); }
    T* end() const { return begin() + Length(); }

    // These three throw ObjectDisposedException once the memory is gone.
    T* ToPointer() const { return Held("ToPointer").data(); }
    std::span<T> AsSpan() const { return Held("AsSpan"); }
    Array ToArray() const {
        const std::span<T> held = Held("ToArray");
        return Array(held.begin(), held.end());
    }

private:
    std::span<T> Held(const char* operation) const {
        if (IsNull()) throw Engine::ObjectDisposedException(operation);
        return {begin(), end()};
    }

    int size;
    std::unique_ptr<T[]> elements;
};

}  // namespace Korvin
