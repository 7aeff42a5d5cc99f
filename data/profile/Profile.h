#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "core/registry/StaticService.h"
#include "data/profile/IProfile.h"
#include "engine/Fields.h"
#include "engine/Routine.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Qorv {

/// The stored-settings profile of the action editions, registered as StaticType::Profile. Each
/// value is read from the stored settings on its first use and then served from memory; setters
/// of credits, experience, login and weapons store at once. It listens to the console's cheats
/// (development builds only) and to weapon choices on the bus, keeps its own subscriber list, and
/// at start clears every stored setting when the build version has changed since the last run.
///
/// A scene behaviour of its own (not a StaticBehaviour): when created it survives scene loads and
/// registers; when destroyed it leaves the console, UI and weapon stack services and unregisters
/// while the entry is still its own. A null subscriber is refused with an error line; a broadcast
/// reaches those subscribed when it began.
class Profile : public SceneBehaviourBase, public virtual IProfile, public StaticService {
public:
    ~Profile() override = default;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, debug);
        QORV_FIELD(v, stack);
    }

    /// "[Profile] " + the object's name.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Profile; }
    bool IsEmpty() const override { return false; }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    int32_t Slots() override;
    /// Sets the number of weapon slots for this run only (not stored).
    void SetSlots(int32_t value) { slots = value; }
    int32_t Expa() override;
    void SetExpa(int32_t value) override;
    int32_t Credits() override;
    void SetCredits(int32_t value) override;
    std::string Login() override;
    void SetLogin(const std::string& value) override;
    void AddExpa(int32_t delta) override;
    int32_t GetWeaponIdInSlot(WeaponSlot slot) override;
    bool ItemUsed(int32_t id) override;
    int32_t GetItemIdInSlot(CustomizeType type) override;
    void SetItemIdToSlot(CustomizeType type, int32_t id) override;

    /// The chosen unit: read once from the stored settings (default 0).
    int32_t UnitID();
    /// Sets the chosen unit for this run only (not stored).
    void SetUnitID(int32_t value) { unitId = value; }

    /// Keeps id as the weapon of the slot and stores it at once.
    void SetWeaponToSlot(WeaponSlot slot, int32_t id);
    /// Sends Message::WeaponChase [slot, id]; id -1 means the slot's present weapon.
    void SendSlot(WeaponSlot slot, int32_t id = -1);
    /// One frame later, announces the weapon of every slot: Primary takes the weapon stack's first
    /// weapon when there is one. Start it on this profile (StartRoutine).
    Engine::Routine SendAllSlots();

    /// Log every weapon change (designer value).
    bool debug = false;
    /// Take the primary weapon from the weapon stack when a battle starts (designer value).
    bool stack = true;

protected:
    void OnCreated() override;
    /// Subscribes to the console and the UI, then checks the build version.
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void CheckVersion();
    void ApplyCheat(const MessageParameters& parameters);
    /// The first weapon id of the weapon stack, or -1 without a stack service or items.
    static int32_t StackFirstWeapon();

    // -1 (empty for the login) means "not read from the stored settings yet".
    int32_t expa = -1;
    int32_t credits = -1;
    int32_t unitId = -1;
    int32_t slots = -1;
    std::string login;
    // Weapons known this run, by slot.
    std::map<WeaponSlot, int32_t> weapons;
};

} // namespace Qorv
