#pragma once

#include "data/profile/ProfileBase.h"

namespace Qorv::GROTTLES {

/// The tank edition's profile (StaticType::ProfileCommon): the shared collections only; its
/// whole-profile form, its older form's reading and its lookups are the base's.
class ProfileGrottles : public ProfileBase {};

} // namespace Qorv::GROTTLES
