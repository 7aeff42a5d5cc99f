#pragma once

#include "editions/kids/drag/ItemTypes.h"
#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "ui/dragdrop/DraggableObjectType.h"
#include "editions/kids/drag/ITypedObject.h"

#include <glm/glm.hpp>
#include <string>

namespace Engine {
class SceneObject;
namespace UI {
class Image;
class RectTransform;
} // namespace UI
} // namespace Engine

namespace Qorv::ZIVIDA {

struct TypedItem;

/// An item the kids' drag service can carry.
class IDraggableObject {
public:
    virtual ~IDraggableObject() = default;
    /// The parent the item had when it was picked up.
    virtual Engine::SceneObject* Parent() const = 0;
    /// The item's rectangle (nullptr without one).
    virtual Engine::UI::RectTransform* Rect() const = 0;
    /// Picture path of the carried item.
    virtual std::string Icon() const = 0;
    virtual UI::DraggableObjectType Type() const = 0;
    /// The carry ended without a drop taking the item (an item still carried goes home).
    virtual void OnEndDrag() = 0;
    virtual void OnStartDragObject() = 0;
    virtual void OnDropObject() = 0;
};

class IUIContainer;

/// Whether a component reached through an interface still stands (not destroyed, its object not
/// being destroyed): an item that leaves while its level is torn down tells nobody.
template <class T>
bool Standing(T* p) {
    auto* component = dynamic_cast<Engine::Component*>(p);
    return component && component->Owner() && !component->Owner()->IsDestroying();
}

} // namespace Qorv::ZIVIDA
