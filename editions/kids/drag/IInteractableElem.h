#pragma once

#include "editions/kids/drag/ITypedObject.h"
#include "engine/SceneObject.h"

#include <glm/glm.hpp>

namespace Engine {
class SceneObject;
namespace UI {
class Image;
} // namespace UI
} // namespace Engine

namespace Qorv::ZIVIDA {

struct TypedItem;
class IUIContainer;

/// An item a level item container deals and lays out: a draggable item or a colour item.
class IInteractableElem : public ITypedObject {
public:
    /// The item's own object.
    virtual Engine::SceneObject* Transf() const = 0;
    /// The holder the container lays out (the item goes home to it).
    virtual Engine::SceneObject* Container() const = 0;
    virtual Engine::UI::Image* Image() const = 0;
    virtual bool Active() const = 0;
    virtual void Select() = 0;
    /// Fills the item from its record: its holder goes under parent (at sibling place index, the
    /// last for a negative one) at the world position, and the item belongs to queue.
    virtual void SetData(IUIContainer* queue, int index, const TypedItem& item, Engine::SceneObject* parent,
                         glm::vec3 position) = 0;
    /// Moves the holder to a local position (waiting while the item is busy).
    virtual void SlideStart(glm::vec3 pos) = 0;
    virtual void DestroySelf() = 0;
};

} // namespace Qorv::ZIVIDA
