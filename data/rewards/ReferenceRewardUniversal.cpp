/*
 * Passes the reward itself to the payer's record, which decides what to give; the payer goes along
 * for rewards that need it.
 */
#include "data/rewards/ReferenceRewardUniversal.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/contracts/IPayer.h"
#include "core/utilities/ObjectUtilities.h"
#include "data/player/Data.h"
#include "engine/Log.h"

namespace Qorv {

void ReferenceRewardUniversal::Do(IPayer* payer, Callback callback) {
    (void)callback;
    // The payer interface is cast across to Engine::Object only to obtain a name for the log.
    Engine::Log::Info(ExtensionMethods::Format("{0} Do {1}", Id(),
                                               ExtensionMethods::GetName(dynamic_cast<Engine::Object*>(payer))),
                      this);
    if (Qorv::Data* record = PayingRecord(payer)) record->Reward(*this, payer);
}

// Defined here so that the GetDoubled template in the header needs no logging include.
void ReferenceRewardUniversal::LogLostReward() {
    Engine::Log::Error("The ad was watched, but its reward or its payer is gone: nothing is given");
}

std::shared_ptr<ReferenceRewardUniversal> ReferenceRewardUniversal::Clone() const {
    const Engine::ValueDict dictionary = Serialize();
    // Called on a derived reward, this still makes the plain universal type.
    return MakeReference<ReferenceRewardUniversal>(&dictionary);
}

} // namespace Qorv
