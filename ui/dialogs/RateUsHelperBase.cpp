/*
 * Queues a request for the RateUs page when the player's bool and a time requirement allow it.
 * Init takes the checks in turn and returns at the first that fails.
 */
#include "ui/dialogs/RateUsHelperBase.h"

#include "core/bus/EventsQueue.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "core/registry/StaticType.h"
#include "data/DataLookups.h"
#include "data/player/DataBool.h"
#include "engine/Log.h"

namespace Qorv::UI {

void RateUsHelperBase::Init(IPayer* payer) {
    dataRateUs.Reset(ExtensionsBase::GetData<DataBool>(ReferenceType::Bools, rateUsKey));
    const DataBool* rated = dataRateUs.Get();
    if (!rated) {
        Engine::Log::Warning("[RateUsHelper] the player bool '" + rateUsKey + "' is missing; no rate-us prompt");
        return;
    }
    // A true flag ends the test early, so the time requirement is not even checked for that
    // player.
    if (rated->Value() || !refRateUsTime.Check(payer)) return;
    IEventsQueue* queue = ExtensionsBase::Exists(Qorv::StaticType::EventsQueue)
                              ? ExtensionsBase::Instance<IEventsQueue>(Qorv::StaticType::EventsQueue)
                              : nullptr;
    if (!queue) {
        Engine::Log::Warning("[RateUsHelper] there is no events queue; the rate-us prompt waits for the next check");
        return;
    }
    queue->AddToQueue(Qorv::StaticType::UI, Qorv::Message::RequestPage, false, {Page::RateUs});
    // Comes after queueing on purpose: a call that stopped at a missing queue has not restarted
    // the requirement, so the next Init can try again.
    refRateUsTime.Update(payer);
}

} // namespace Qorv::UI
