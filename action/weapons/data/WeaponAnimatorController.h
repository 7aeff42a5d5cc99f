#pragma once

#include "action/weapons/contracts/IWeaponData.h"
#include "data/contracts/WeaponClass.h"
#include "engine/Fields.h"

#include <memory>
#include <string>

namespace Engine {
class AnimatorController;
} // namespace Engine

namespace Qorv {

/// The animation controller of one weapon class (designer data of the weapon storage).
class WeaponAnimatorController {
public:
    std::string name;
    /// Resource path of the controller asset.
    std::string animatorController;
    Qorv::WeaponClass weaponClass = Qorv::WeaponClass::AssaultRifle;

    Qorv::WeaponClass WeaponClass() const { return weaponClass; }
    /// The controller of animatorController, loaded at first use; nullptr (with the loader's
    /// error line once) when the path is empty or cannot be read.
    std::shared_ptr<const Engine::AnimatorController> AnimatorController();

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, animatorController);
        QORV_FIELD(v, weaponClass);
    }

private:
    std::shared_ptr<const Engine::AnimatorController> loaded;
    bool tried = false;
};

} // namespace Qorv
