#pragma once

// The shipped-scene fixtures start a player whose daily bonus is not due: a new player's is, and
// its window would stand over the screens the tests are about.

#include "core/program/CurrentTime.h"
#include "core/files/ReferenceType.h"
#include "data/player/DataCollection.h"
#include "data/player/DataResource.h"
#include "editions/idle_merge/ProfileTessarks.h"

namespace QorvShippedTest {

inline void NoDailyBonusDue(Qorv::ProfileTessarks& profile) {
    profile.GetDatas<Qorv::DataCollection>(Qorv::ReferenceType::Resources)
        ->GetItem<Qorv::DataResource>("resources.time.daily")
        ->Set(Qorv::ExtensionsBase::CurrentTime());
}

} // namespace QorvShippedTest
