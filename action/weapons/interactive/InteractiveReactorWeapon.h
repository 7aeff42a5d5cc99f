#pragma once

#include "action/weapons/interactive/InteractiveReactor.h"
#include "engine/Ref.h"

namespace Qorv {
class IPickUpItem;
class IUnitController;
} // namespace Qorv

namespace Qorv::INTERACTIVES {

/// A reactor on a weapon lying in the world: using it hands the weapon to the unit. A refusal
/// (the unit's inventory is full) ends the use: the reactor stays and nothing is announced.
/// Else it withdraws its interactive and itself, one-time or not; it leaves the animator alone.
class InteractiveReactorWeapon : public InteractiveReactor {
public:
    void Apply(int playerId, IUnitController* unit, bool announce) override;

private:
    Engine::Ref<IPickUpItem> pickUp;
    bool lookedUp = false;
};

} // namespace Qorv::INTERACTIVES
