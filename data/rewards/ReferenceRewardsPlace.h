#pragma once

#include "data/reference/ReferenceCollection.h"
#include "data/rewards/ReferenceRewardPlace.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace Qorv {

/// The rewards of the finishing places of a match (ReferenceType::RewardsPlace).
class ReferenceRewardsPlace : public ReferenceCollectionOf<ReferenceRewardPlace> {
public:
    using PlaceMap = std::map<int64_t, std::shared_ptr<ReferenceRewardPlace>>;

    /// Place to reward, built at first use in list order (a later reward of the same place
    /// replaces the earlier one) and built again after the list changes.
    const PlaceMap& ItemsByPlace();

protected:
    void ResetCaches() override;

private:
    std::optional<PlaceMap> itemsByPlace;
};

} // namespace Qorv
