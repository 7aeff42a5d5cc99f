#pragma once

#include "engine/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

/// Weak handle: reads as empty once its object is destroyed. Holds no ownership.
/// Works for any type whose objects derive from Object, also through an interface pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    /// Points the handle at p (nullptr clears it).
    void Reset(T* p = nullptr) {
        ptr = nullptr;
        life.reset();
        if (!p) return;
        const Object* root = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) root = p;
        else root = dynamic_cast<const Object*>(p);
        if (!root) return; // untrackable: never hand out a pointer we cannot watch
        ptr = p;
        life = root->LifeCell();
    }

    /// The object, or nullptr when it was destroyed or never set.
    T* Get() const { return (life && *life) ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// True when the handle was set and its object is gone.
    bool Expired() const { return life && !*life; }

    /// Same object (both empty counts as equal).
    template <class U>
    bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    std::shared_ptr<Object*> life;
    T* ptr = nullptr;
};

} // namespace Engine
