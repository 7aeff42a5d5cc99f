#pragma once

#include "action/units/contracts/IModule.h"
#include "action/units/contracts/ModuleSlot.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <string>

namespace Qorv {

/// A detachable part of a weapon model (design data): the part's transform, its home point on the
/// weapon and where a hand holds it.
class Module : public IModule {
public:
    bool MovePointToModule() const override { return movePointToModule; }
    Engine::SceneObject* CurrentTransform() const override { return currentTransform.Get(); }
    Engine::SceneObject* HandPointPattern() const override { return handPointPattern.Get(); }
    /// Moves the part under the point (nullptr: its home point) at zero local position and angles,
    /// and takes away any rigid body it got (a dropped magazine).
    void PutIntoPoint(Engine::SceneObject* target) override;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, slot);
        QORV_FIELD(v, point);
        QORV_FIELD(v, currentTransform);
        QORV_FIELD(v, movePointToModule);
        QORV_FIELD(v, handPointPattern);
    }

    std::string name;
    ModuleSlot slot = ModuleSlot::None;
    Engine::Ref<Engine::SceneObject> point;
    Engine::Ref<Engine::SceneObject> currentTransform;
    bool movePointToModule = true;
    Engine::Ref<Engine::SceneObject> handPointPattern;
};

} // namespace Qorv
