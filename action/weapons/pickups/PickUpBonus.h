#pragma once

#include "action/weapons/contracts/BuffInteractorType.h"
#include "action/weapons/contracts/ImpactType.h"
#include "action/weapons/pickups/PickUpBase.h"

namespace Qorv {

/// A bonus on the ground: a touch gives the first buff interactor of its kind on the toucher an
/// impact made of the bonus's kind and the numbers of its settings container. A timed or periodic
/// bonus takes its seconds from its Duration setting and its count from its Count setting.
///
/// When it starts it deactivates itself after use; with "type" None it takes its kind, its
/// interactor kind and its numbers from the bonus settings service (StaticType::PickUpStorage),
/// by the object's name. Designer fields after the base's: "type" (None), "interactorType" (None).
class PickUpBonus : public PickUpBase {
public:
    ImpactType type = ImpactType::None;
    BuffInteractorType interactorType = BuffInteractorType::None;

    void DeclareFields(Engine::FieldVisitor& v) {
        PickUpBase::DeclareFields(v);
        QORV_FIELD(v, type);
        QORV_FIELD(v, interactorType);
    }

    /// True when a buff interactor of the kind on the collider's object or its children took an
    /// impact; false without one, and without an impact (no factory: logged).
    bool Interact(Engine::Collider& other) override;
    using PickUpBase::Interact;

protected:
    void OnStarted() override;
};

} // namespace Qorv
