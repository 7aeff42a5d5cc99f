#pragma once

#include "action/weapons/carrier/WeaponPoint.h"
#include "action/weapons/contracts/IWeaponSync.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/bus/SubscriberSender.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <string>

namespace Qorv {

/// Shows the weapon of a unit whose state comes from another peer: SetWeaponId makes the model of
/// the entity database's weapon at the weapon point and tells the subscribers
/// Message::ModelInstantiated [the model]; Attack sends the shot's effect and sound requests, which
/// the effect and sound settings under the point play. Description "[WeaponSync] " + the object's
/// name. Designer field: weaponPoint.
class WeaponSync : public SceneBehaviourBase, public SubscriberSender, public IWeaponSync {
public:
    Engine::Ref<WeaponPoint> weaponPoint;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, weaponPoint); }

    std::string Description() const override { return "[WeaponSync] " + Name(); }
    void SetDescription(const std::string&) override {}
    /// Ignores every message.
    void Reaction(Qorv::Message, const MessageParameters&) override {}

    /// Nothing for the id already shown. Without a point or an entity of that id an error line,
    /// and the shown weapon stays.
    void SetWeaponId(int id) override;
    /// EffectRequest [Shot], then SoundRequest [Shot], to the subscribers.
    void Attack() override;

    /// The id shown, -1 before the first.
    int CurrentWeapon() const { return currentWeapon; }

private:
    int currentWeapon = -1;
};

} // namespace Qorv
