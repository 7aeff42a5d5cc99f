#pragma once

#include "core/registry/IStatic.h"
#include "data/contracts/CustomizeType.h"
#include "data/contracts/WeaponSlot.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// The profile of the action editions (StaticType::Profile): login name, credits, experience, the
/// number of weapon slots and the weapon of each slot, kept in the stored key-value settings
/// rather than in the player-data files. Values are read from the stored settings at first use.
class IProfile : public virtual IStatic {
public:
    ~IProfile() override = default;

    /// Number of weapon slots of the weapon stack.
    virtual int32_t Slots() = 0;
    /// Experience points.
    virtual int32_t Expa() = 0;
    /// Sets the experience and stores it at once.
    virtual void SetExpa(int32_t value) = 0;
    /// Credits.
    virtual int32_t Credits() = 0;
    /// Sets the credits and stores them at once.
    virtual void SetCredits(int32_t value) = 0;
    /// The player's name.
    virtual std::string Login() = 0;
    /// Sets the player's name and stores it at once.
    virtual void SetLogin(const std::string& value) = 0;
    /// Adds delta to the experience (stored at once), held at the ends of the 32-bit range.
    virtual void AddExpa(int32_t delta) = 0;
    /// The weapon id of the slot: the one known this run, else the stored one, else the entity
    /// database's default weapon of the slot (0 without the database).
    virtual int32_t GetWeaponIdInSlot(WeaponSlot slot) = 0;
    /// Whether a slot known this run holds that weapon id.
    virtual bool ItemUsed(int32_t id) = 0;
    /// GetWeaponIdInSlot of the slot the customization type maps to.
    virtual int32_t GetItemIdInSlot(CustomizeType type) = 0;
    /// Stores the id as the weapon of the slot the customization type maps to.
    virtual void SetItemIdToSlot(CustomizeType type, int32_t id) = 0;
};

} // namespace Qorv
