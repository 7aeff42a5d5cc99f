#include "ui/dialogs/RateUsHelperBase.h"

#include "core/EventsQueue.h"
#include "core/ExtensionsBase.h"
#include "core/Message.h"
#include "core/Page.h"
#include "core/StaticType.h"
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
    if (rated->Value() || !refRateUsTime.Check(payer)) return;
    IEventsQueue* queue = ExtensionsBase::Exists(Qorv::StaticType::EventsQueue)
                              ? ExtensionsBase::Instance<IEventsQueue>(Qorv::StaticType::EventsQueue)
                              : nullptr;
    if (!queue) {
        Engine::Log::Warning("[RateUsHelper] there is no events queue; the rate-us prompt waits for the next check");
        return;
    }
    queue->AddToQueue(Qorv::StaticType::UI, Qorv::Message::RequestPage, false, {Page::RateUs});
    refRateUsTime.Update(payer);
}

} // namespace Qorv::UI
