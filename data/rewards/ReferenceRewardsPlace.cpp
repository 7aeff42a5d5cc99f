/*
 * Keeps a lazily built index from place to reward beside the list.
 */
#include "data/rewards/ReferenceRewardsPlace.h"

namespace Qorv {

const ReferenceRewardsPlace::PlaceMap& ReferenceRewardsPlace::ItemsByPlace() {
    if (!itemsByPlace) {
        PlaceMap map;
        for (const auto& reward : items)
            if (reward) map.insert_or_assign(reward->Place(), reward);
        itemsByPlace = std::move(map);
    }
    return *itemsByPlace;
}

void ReferenceRewardsPlace::ResetCaches() {
    ReferenceCollectionOf<ReferenceRewardPlace>::ResetCaches();
    // This destroys the map, so a reference obtained from ItemsByPlace must not be kept across a
    // reset.
    itemsByPlace.reset();
}

} // namespace Qorv
