#pragma once

#include "data/profile/ProfileBase.h"
#include "editions/minor/kestrum/DataWeapons.h"

#include <vector>

namespace Qorv::KESTRUM {

/// The rifle-duel edition's profile (StaticType::ProfileCommon): the shared collections, then the
/// rifles (whole-profile key "weapons"), which GetDatas gives for ReferenceType::Weapons.
class ProfileKestrum : public ProfileBase {
public:
    DataWeapons& Weapons() { return weapons; }
    /// An older whole-profile dictionary: the shared keys, then the rifles from "weapons", whose
    /// changes then mark the profile changed; then Message::ProfileLoaded.
    void Deserealize(const Engine::ValueDict& dictionary) override;

protected:
    std::vector<Entry> EditionCollections() override { return {{"weapons", &weapons}}; }
    DataWeapons weapons;
};

} // namespace Qorv::KESTRUM
