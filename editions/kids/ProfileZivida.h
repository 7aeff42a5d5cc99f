#pragma once

#include "data/profile/ProfileBase.h"
#include "editions/kids/DataLocations.h"

#include <vector>

namespace Qorv::ZIVIDA {

/// The kids' edition's profile (StaticType::ProfileCommon): the shared collections, then the
/// locations (whole-profile key "locations"). Progress lives only in the locations.
class ProfileZivida : public ProfileBase {
public:
    DataLocations& Locations() { return locations; }

protected:
    std::vector<Entry> EditionCollections() override { return {{"locations", &locations}}; }
    DataLocations locations;
};

} // namespace Qorv::ZIVIDA
