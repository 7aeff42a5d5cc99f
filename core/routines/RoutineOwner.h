#pragma once

#include "engine/Object.h"

#include <cstddef>
#include <type_traits>

namespace Qorv {

/// The owner of a routine run by the routine host: any object, compared by identity. Built
/// implicitly from a pointer (`routines->StartStaticRoutine(this, Blink())`). An owner seen through
/// different bases of one object is the same owner. When the owner is an engine object the host
/// watches it, so a new object that happens to take a destroyed owner's address is a new owner.
class RoutineOwner {
public:
    template <class T>
    RoutineOwner(const T* owner) {
        if (!owner) return;
        if constexpr (std::is_polymorphic_v<T>) {
            key = dynamic_cast<const void*>(owner);
            object = dynamic_cast<const Engine::Object*>(owner);
        } else {
            key = owner;
        }
    }
    RoutineOwner(std::nullptr_t) {}

    /// The identity the host keys the owner by (the address of the whole object).
    const void* Key() const { return key; }
    /// The owner as an engine object, or nullptr when it is none.
    const Engine::Object* Object() const { return object; }

private:
    const void* key = nullptr;
    const Engine::Object* object = nullptr;
};

} // namespace Qorv
