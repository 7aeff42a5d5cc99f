#pragma once

#include "core/contracts/IPayer.h"
#include "data/prices/ReferencePrice.h"
#include "engine/Ref.h"

#include <memory>
#include <string>

namespace Qorv {

/// A reward whose target player record decides what it receives (a long adds the amount, a boost
/// starts, a time warp pays its own reward...). Type tag "reward.universal".
class ReferenceRewardUniversal : public ReferencePrice {
public:
    std::string PriceType() const override { return "reward.universal"; }
    /// Logs "{0} Do {1}" (id, payer), then hands the reward to the record resourceId of the
    /// collection resourceType (Data::Reward). A missing record logs "Resource ID: {0} was not
    /// found!".
    void Do(IPayer* payer, Callback callback) override;

    /// A plain universal reward made from this reward's JSON.
    std::shared_ptr<ReferenceRewardUniversal> Clone() const;

protected:
    /// The flow of a reward that a rewarded ad can double (Get of the place and statistics
    /// rewards): without an ad, reward.OnPayComplete(payer, true, 1) and false; with one, the ad
    /// price's Pay, whose later outcome goes to the caller's callback first and then, when
    /// watched, to OnPayComplete(payer, true, 1). The ad ends frames later, so the reward and the
    /// payer are held weakly: one that is gone by then is skipped with an error line.
    template <class Reward>
    static bool GetDoubled(Reward& reward, IPrice* priceAds, IPayer* payer, bool ads, Callback callback) {
        if (!ads) {
            reward.OnPayComplete(payer, true, 1);
            return false;
        }
        if (!priceAds) return false;
        Callback inner;
        if (callback) {
            inner = [self = Engine::Ref<Reward>(&reward), payerRef = Engine::Ref<IPayer>(payer), hadPayer = payer != nullptr,
                     callback = std::move(callback)](bool result) {
                callback(result);
                if (!result) return;
                Reward* target = self.Get();
                IPayer* owner = payerRef.Get();
                if (!target || (hadPayer && !owner)) {
                    LogLostReward();
                    return;
                }
                target->OnPayComplete(owner, result, 1);
            };
        }
        return priceAds->Pay(payer, std::move(inner));
    }

private:
    static void LogLostReward();
};

} // namespace Qorv
