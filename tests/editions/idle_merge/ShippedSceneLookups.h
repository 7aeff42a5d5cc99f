#pragma once

// Lookups of the tests that load the shipped start scene: a component anywhere in the world, an
// object by name anywhere in the world or under an object.

#include "engine/SceneObject.h"
#include "engine/World.h"

#include <string>

namespace QorvEditionTest {

/// The first component of type T under any root, inactive objects included; nullptr without one.
template <class T>
T* FindComponent(Engine::World& world) {
    for (Engine::SceneObject* root : world.Roots())
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

/// The object itself or the first of its descendants (depth first) with that name; nullptr.
inline Engine::SceneObject* FindNamed(Engine::SceneObject* object, const std::string& name) {
    if (object->Name() == name) return object;
    for (Engine::SceneObject* child : object->Children())
        if (Engine::SceneObject* found = FindNamed(child, name)) return found;
    return nullptr;
}

/// The first object with that name under any root; nullptr.
inline Engine::SceneObject* FindNamed(Engine::World& world, const std::string& name) {
    for (Engine::SceneObject* root : world.Roots())
        if (Engine::SceneObject* found = FindNamed(root, name)) return found;
    return nullptr;
}

} // namespace QorvEditionTest
