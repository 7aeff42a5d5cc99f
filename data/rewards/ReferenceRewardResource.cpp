/*
 * Finds the payer's record for a resource and adds the reward's amount to it, giving up at the
 * first link that is missing.
 */
#include "data/rewards/ReferenceRewardResource.h"

#include "core/contracts/IPayer.h"
#include "data/player/DataResource.h"
#include "data/player/DataResources.h"
#include "engine/Log.h"

namespace Qorv {

void ReferenceRewardResource::Do(IPayer* payer, Callback callback) {
    (void)callback;
    if (resourceId.empty()) return;
    auto* resources = payer ? payer->GetDatas<DataResources>(resourceType) : nullptr;
    if (!resources) {
        Engine::Log::Error("Data Resources is NULL: " + ToString(resourceType), this);
        return;
    }
    // The cast also yields null for a record of another type, which is then reported like a
    // missing one.
    auto* record = dynamic_cast<DataResource*>(FindRecord(resources, resourceId));
    if (!record) {
        Engine::Log::Error("Data Resources is NULL: " + ToString(resourceType) + "=>" + resourceId, this);
        return;
    }
    // The amount is asked for only after the record is found; the call is virtual, so a derived
    // reward can compute it.
    record->Increment(GetAmount(payer));
}

std::shared_ptr<ReferenceRewardResource> ReferenceRewardResource::Clone() const {
    const Engine::ValueDict dictionary = Serialize();
    return MakeReference<ReferenceRewardResource>(&dictionary);
}

} // namespace Qorv
