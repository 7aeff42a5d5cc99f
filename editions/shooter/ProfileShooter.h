#pragma once

#include "data/profile/Profile.h"

#include <string>

namespace Qorv {

/// The key-value profile of the action editions (weapons, slots, experience, login), whose credits
/// are the player's credits record ("resources.credits" among the player's resources) while that
/// record exists: the shop pays with the credits the account strip shows, and they are saved with
/// the player data. Without the record (before the player data has loaded, or in a scene without
/// it) the credits are the stored setting, as for the plain profile. The number of weapon places
/// is the stored one, or "slots" for a player who has none stored.
///
/// Designer fields after Profile's: "slots" (3).
class ProfileShooter : public Profile {
public:
    int32_t slots = 3;

    void DeclareFields(Engine::FieldVisitor& v) {
        Profile::DeclareFields(v);
        QORV_FIELD(v, slots);
    }

    int32_t Slots() override;
    int32_t Credits() override;
    void SetCredits(int32_t value) override;
};

} // namespace Qorv
