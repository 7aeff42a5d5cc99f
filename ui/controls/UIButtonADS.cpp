/*
 * Turns a click into a purchase: the action record found at start supplies a price, and that
 * price's callback pays out the reward. The ordinary UIButton click runs first, so its sound,
 * hiding and message happen even when no price is found.
 */
#include "ui/controls/UIButtonADS.h"

#include "core/contracts/IPayer.h"
#include "core/files/ReferenceType.h"
#include "data/prices/IPrice.h"
#include "data/reference/ReferenceActionBase.h"
#include "data/rewards/ReferenceRewardUniversal.h"
#include "engine/Log.h"

namespace Qorv::UI {

void UIButtonADS::OnStarted() {
    referenceAction.Reset(GetRef<ReferenceActionBase>(ReferenceType::Actions, actionId));
}

void UIButtonADS::OnTweenComplete() {
    UIButton::OnTweenComplete();
    ReferenceActionBase* action = referenceAction.Get();
    // A missing action also gives a null price, so one check covers both cases and the log text
    // tells them apart.
    IPrice* price = action ? action->Price() : nullptr;
    if (!price) {
        Engine::Log::Error(Description() + ": the action '" + actionId +
                               (action ? "' has no price" : "' is not a designer action"),
                           this);
        return;
    }
    IPayer* payer = Payer();
    // The price answers on a later frame (after the ad): the button may be gone by then, the
    // player's reward must not be.
    const bool paid = price->Pay(payer, [action = Engine::Ref<ReferenceActionBase>(action),
                                         payerRef = Engine::Ref<IPayer>(payer)](bool success) {
        if (!success) return;
        // Looked up again when the answer comes; if the record is gone, no reward is paid.
        ReferenceActionBase* live = action.Get();
        if (!live) return;
        if (ReferenceRewardUniversal* reward = live->Reward()) reward->Pay(payerRef.Get(), nullptr);
    });
    // paid is only Pay's immediate answer; the reward depends on success in the callback.
    Engine::Log::Error((paid ? "Pay ADS: " : "Pay ADS Error: ") + actionId, this);
}

} // namespace Qorv::UI
