#pragma once

// The action profile as a registered service that answers neutrally (no slots, experience,
// credits or login, weapon and item ids 0, nothing used) and keeps nothing it is told; tests derive
// from it and answer what their code asks.

#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "data/profile/IProfile.h"

#include <cstdint>
#include <string>

namespace QorvTest {

class QuietProfile : public Qorv::StaticBehaviour, public Qorv::IProfile {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Profile; }
    int32_t Slots() override { return 0; }
    int32_t Expa() override { return 0; }
    void SetExpa(int32_t) override {}
    int32_t Credits() override { return 0; }
    void SetCredits(int32_t) override {}
    std::string Login() override { return {}; }
    void SetLogin(const std::string&) override {}
    void AddExpa(int32_t) override {}
    int32_t GetWeaponIdInSlot(Qorv::WeaponSlot) override { return 0; }
    bool ItemUsed(int32_t) override { return false; }
    int32_t GetItemIdInSlot(Qorv::CustomizeType) override { return 0; }
    void SetItemIdToSlot(Qorv::CustomizeType, int32_t) override {}
};

} // namespace QorvTest
