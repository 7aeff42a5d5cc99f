#pragma once

#include "engine/ui/Rect.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Qorv {

/// An object the crosshair can highlight. Members in slot order.
class IHighlightable {
public:
    virtual ~IHighlightable() = default;

    virtual std::string Label() const = 0;
    virtual Engine::SceneObject* Pivot() const = 0;
    virtual int Team() const = 0;
    virtual bool IsOn() const = 0;
    virtual void On(Engine::UI::Color color) = 0;
    virtual void Off() = 0;
};

} // namespace Qorv
