#pragma once

#include "action/units/contracts/IWeaponModel.h"
#include "action/units/models/Model.h"
#include "action/units/models/ModulesController.h"
#include "data/contracts/WeaponClass.h"

namespace Qorv {

/// A weapon's model: its class, its modules (magazine, bolt, ...) and its own animation state
/// machine (the first on its object, found at first use).
class ModelWeapon : public Model, public IWeaponModel {
public:
    ModelType Type() const override { return ModelType::Weapon; }
    Engine::Animator* Animator() const override;
    IModulesController* ModulesController() const override { return const_cast<Qorv::ModulesController*>(&modulesController); }

    void DeclareFields(Engine::FieldVisitor& v) {
        Model::DeclareFields(v);
        QORV_FIELD(v, weaponClass);
        QORV_FIELD(v, modulesController);
    }

    /// Designer fields.
    Qorv::WeaponClass weaponClass = Qorv::WeaponClass::None;
    Qorv::ModulesController modulesController;

private:
    mutable Engine::Ref<Engine::Animator> animator;
};

} // namespace Qorv
