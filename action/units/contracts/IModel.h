#pragma once

#include "action/units/contracts/IKType.h"
#include "action/units/contracts/ModelPointType.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace Engine {
class AnimatorController;
class SceneObject;
}

namespace Qorv {

class IIKElement;

/// A model made from a template and put at a point of its unit. Members in slot order.
class IModel {
public:
    virtual ~IModel() = default;

    virtual glm::vec3 ParentPosition() const = 0;
    virtual glm::vec3 ParentEulerAngles() const = 0;
    virtual Engine::SceneObject* Transform() const = 0;
    virtual std::vector<IIKElement*> IKElements() const = 0;
    /// The model's animation controller asset, or nullptr.
    virtual Engine::AnimatorController* Controller() const = 0;
    virtual std::vector<IIKElement*> GetIKByType(IKType type) const = 0;
    virtual void SetParent(Engine::SceneObject* parent, ModelPointType type) = 0;
    virtual void DestroySelf() = 0;
    /// Controller() as a shared handle, for an animator that takes the controller over (the
    /// first-person hands); nullptr when the model has none.
    virtual std::shared_ptr<const Engine::AnimatorController> SharedController() const { return nullptr; }
};

} // namespace Qorv
