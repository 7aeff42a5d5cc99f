// The shooter's key-value profile: its credits are the player's credits record once the player
// data is there (the shop and the account strip share them), the stored setting before; a fresh
// player has the designer's number of weapon places.

#include "tests/editions/shooter/ShooterFixture.h"

#include "core/registry/ExtensionsBase.h"
#include "data/DataLookups.h"
#include "core/files/ReferenceType.h"
#include "data/player/DataResource.h"
#include "data/profile/SaveKey.h"
#include "data/profile/Saves.h"
#include "editions/shooter/ProfileShooter.h"

namespace QorvShooterTest {
namespace {

class ShooterProfile : public ShooterFixture {
protected:
    Qorv::ProfileShooter* MakeProfile() {
        return world->CreateObject("Profile")->AddComponent<Qorv::ProfileShooter>();
    }
};

TEST_F(ShooterProfile, CreditsAreTheCreditsRecordOnceThePlayerDataIsThere) {
    Qorv::ProfileShooter* shooter = MakeProfile();
    shooter->SetCredits(70);
    EXPECT_EQ(shooter->Credits(), 70) << "before the player data: the stored setting";
    EXPECT_EQ(Qorv::Saves::Get(Qorv::SaveKey::Credits, 0), 70);
    MakeRouter();
    MakePlayerData();
    auto* record = Qorv::ExtensionsBase::GetData<Qorv::DataResource>(Qorv::ReferenceType::Resources, "resources.credits");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(shooter->Credits(), 1000);
    shooter->SetCredits(640);
    EXPECT_DOUBLE_EQ(record->Value(), 640.0);
    record->Set(1234.9);
    EXPECT_EQ(shooter->Credits(), 1234) << "whole credits";
    Restart();
    MakeRouter();
    MakePlayerData();
    shooter = MakeProfile();
    EXPECT_EQ(shooter->Credits(), 1234) << "saved with the player data";
}

TEST_F(ShooterProfile, AFreshPlayerHasTheDesignersWeaponPlacesAndAStoredNumberWins) {
    Qorv::ProfileShooter* shooter = MakeProfile();
    EXPECT_EQ(shooter->Slots(), 3);
    Qorv::Saves::Set(Qorv::SaveKey::Slots, 5);
    EXPECT_EQ(shooter->Slots(), 5);
}

} // namespace
} // namespace QorvShooterTest
