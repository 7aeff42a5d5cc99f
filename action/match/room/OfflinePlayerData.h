#pragma once

#include "action/weapons/contracts/IPlayerData.h"
#include "core/registry/StaticBehaviour.h"
#include "engine/Fields.h"

namespace Qorv {

/// The player data service of the offline room (StaticType::PlayerData): this device's player and
/// the weapon it takes into the match. It holds no unit: it has no damage handler, and a Suicide
/// asked of it is refused with a warning (a unit's own player data ends the unit). Designer field:
/// "weapon" (0).
class OfflinePlayerData : public StaticBehaviour, public IPlayerData {
public:
    int weapon = 0;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, weapon); }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::PlayerData; }
    int ID() const override { return id; }
    void SetID(int value) { id = value; }
    int Weapon() const override { return weapon; }
    void SetWeapon(int value) override { weapon = value; }
    IDamageHandler* DamageHandler() const override { return nullptr; }
    void Suicide() override;

private:
    int id = 0;
};

} // namespace Qorv
