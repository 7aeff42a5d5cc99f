#pragma once

#include "action/units/models/ModelPoint.h"
#include "data/contracts/WeaponClass.h"
#include "engine/Fields.h"

namespace Qorv {

/// A model attachment point for the weapons of one class. Designer fields: those of ModelPoint and
/// "weaponClass".
class WeaponPoint : public ModelPoint {
public:
    Qorv::WeaponClass weaponClass = Qorv::WeaponClass::AssaultRifle;

    Qorv::WeaponClass WeaponClass() const { return weaponClass; }

    void DeclareFields(Engine::FieldVisitor& v) {
        ModelPoint::DeclareFields(v);
        QORV_FIELD(v, weaponClass);
    }
};

} // namespace Qorv
