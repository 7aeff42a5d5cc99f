#pragma once

#include "core/bus/ISubscriber.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

#include <string>
#include <vector>

namespace Qorv {

class IWeaponBehaviour;

/// The battle screen's list of the local player's weapons: each weapon announced by
/// Message::WeaponChase [IWeaponBehaviour] gets one battle weapon item (UIItemType::ItemWeaponBattle,
/// with [the weapon]) under root, once however often it is announced. When it starts it shows the
/// current weapon of the game manager's current unit; without a current unit or carrier it waits
/// for the announcements. Description "[PanelWeapons] " + the object's name. Designer field: root.
class PanelWeapons : public SceneBehaviourBase, public virtual ISubscriber {
public:
    Engine::Ref<Engine::SceneObject> root;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, root); }

    std::string Description() const override { return "[PanelWeapons] " + Name(); }
    void SetDescription(const std::string&) override {}
    /// WeaponChase with an IWeaponBehaviour shows it; one without (an entity's) is ignored.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Adds the weapon's item unless it is shown already.
    void WeaponChase(IWeaponBehaviour* weapon);
    /// The weapons shown, in order (destroyed ones read as empty).
    const std::vector<Engine::Ref<IWeaponBehaviour>>& Weapons() const { return weapons; }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    std::vector<Engine::Ref<IWeaponBehaviour>> weapons;
};

} // namespace Qorv
