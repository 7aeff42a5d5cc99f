#pragma once

#include <memory>
#include <string>
#include <type_traits>

namespace Engine {

/// Common polymorphic root of everything the engine tracks: scene objects, components and any
/// plain object that others refer to weakly. Typed lookups cross-cast from here with dynamic_cast.
class Object {
public:
    Object() : life(std::make_shared<Object*>(this)) {}
    Object(const Object&) : life(std::make_shared<Object*>(this)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { *life = nullptr; }

    /// Display name used in log lines (a scene object's name; a component reports its object's).
    virtual std::string Name() const { return {}; }

    /// The shared cell that weak handles watch; it reads nullptr once this object is gone.
    const std::shared_ptr<Object*>& LifeCell() const { return life; }

private:
    std::shared_ptr<Object*> life;
};

} // namespace Engine
