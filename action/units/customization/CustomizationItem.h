#pragma once

#include "action/units/contracts/ICustomizationItem.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Qorv {

/// One alternative body part of a toon model: a child object, shown or hidden.
class CustomizationItem : public ICustomizationItem {
public:
    CustomizationItem(std::string name, Engine::SceneObject* transform);

    std::string Name() const override { return name; }
    /// Shows or hides the part's object (nothing without one).
    void Activate(bool value) override;
    Engine::SceneObject* Transform() const { return transform.Get(); }

private:
    std::string name;
    Engine::Ref<Engine::SceneObject> transform;
};

} // namespace Qorv
