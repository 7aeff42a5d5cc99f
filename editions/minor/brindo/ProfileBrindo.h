#pragma once

#include "data/profile/ProfileBase.h"
#include "editions/minor/brindo/DataCubes.h"

#include <vector>

namespace Qorv::BRINDO {

/// The cube-building edition's profile (StaticType::ProfileCommon): the shared collections, then
/// the block kinds (whole-profile key "cubes"), which GetDatas gives for ReferenceType::Cubes.
class ProfileBrindo : public ProfileBase {
public:
    DataCubes& Cubes() { return cubes; }

protected:
    std::vector<Entry> EditionCollections() override { return {{"cubes", &cubes}}; }
    DataCubes cubes;
};

} // namespace Qorv::BRINDO
