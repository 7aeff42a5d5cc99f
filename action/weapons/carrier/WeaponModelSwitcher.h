#pragma once

#include "action/units/models/ModelSwitcher.h"
#include "data/contracts/WeaponClass.h"
#include "data/contracts/WeaponSlot.h"
#include "engine/Connection.h"
#include "engine/Ref.h"

#include <map>

namespace Qorv {

class DataCollection;
class ModelWeapon;
class WeaponPoint;

/// Shows a unit's weapon models in a menu or hangar, one per weapon slot: a new model of a slot
/// replaces the one shown there. A model hangs at the WeaponPoint of its weapon class among the
/// switcher's descendants, else at the AssaultRifle point, else under the switcher itself as a
/// shop model.
///
/// With no message of its own (Message::None) it follows the rifle-duel edition's weapons
/// collection (ReferenceType::Weapons): when it starts it shows the weapon in use and then again at
/// every change of the collection, telling its subscribers Message::ModelInstantiated [the model]
/// each time; its unit's animation processor, animator switcher and IK controller are among those
/// subscribers. A switcher that starts while the profile still loads shows the rifle in use once
/// Message::ProfileLoaded comes through the UI service. Designer fields: those of ModelSwitcher.
class WeaponModelSwitcher : public ModelSwitcher {
public:
    using ModelSwitcher::InstantiateModel;

    /// The base's reaction; then, following the collection, Message::ProfileLoaded shows the rifle
    /// in use.
    void Reaction(Qorv::Message received, const MessageParameters& parameters) override;

    /// The model of the first weapon entity of the parameters for its slot, or nullptr: without an
    /// entity the error "Weapon entity is null!", and an entity of class None shows nothing.
    IModel* SetModel(const MessageParameters& parameters) override;
    /// A copy of the template attached at its weapon class's point (see the class), or nullptr.
    Model* InstantiateModel(const ObjectTemplate& modelTemplate) override;
    /// Once: finds the weapon points (a later point of one class replaces an earlier one).
    void Init();
    /// Shows the collection's weapon in use and tells the subscribers; while none is in use the
    /// models stay as they are.
    void OnChangeDataWeapons();

    /// The model shown for a slot, or nullptr.
    Model* ModelOf(WeaponSlot slot) const;
    /// The point of a weapon class, or nullptr.
    WeaponPoint* PointOf(Qorv::WeaponClass weaponClass) const;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    // Takes the player's weapons collection and follows it, once it is there.
    void FollowDataWeapons();

    bool initialized = false;
    std::map<Qorv::WeaponClass, Engine::Ref<WeaponPoint>> points;
    std::map<WeaponSlot, Engine::Ref<Model>> modelsBySlot;
    Engine::Ref<DataCollection> dataWeapons;
    Engine::Connection dataWeaponsChanged;
};

} // namespace Qorv
