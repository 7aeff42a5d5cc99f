/*
 * Presents an object that a player, given by id, can use or see highlighted; as an ISender it can
 * have listeners, and IInteractiveContainer adds and removes it by pointer.
 */
#pragma once

#include "core/bus/ISender.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Qorv {

/// An interactive object. Members in slot order.
class IInteractiveBehaviour : public virtual ISender {
public:
    ~IInteractiveBehaviour() override = default;

    virtual std::string Name() const = 0;
    virtual Engine::SceneObject* Transform() const = 0;
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool value) = 0;
    virtual void Use(int playerId) = 0;
    virtual void SetHighlighted(bool value) = 0;
};

} // namespace Qorv
