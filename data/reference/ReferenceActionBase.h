#pragma once

#include "data/reference/Reference.h"
#include "data/rewards/ReferenceRewardUniversal.h"

#include <memory>

namespace Qorv {

class IPrice;

/// An offer: a reward given for a price. Paying it: pay Price, and once its callback reports
/// true, pay Reward. The base's price is set by code (empty unless set); the kinds hold their own.
/// JSON keys after the base's: "reward" (the reward's dictionary). Designer fields after the
/// base's: "reward".
class ReferenceActionBase : public Reference {
public:
    ReferenceActionBase();

    /// The price of the offer; the base gives the one set by SetPrice (nullptr unless set).
    virtual IPrice* Price() { return offerPrice.get(); }
    virtual void SetPrice(std::shared_ptr<IPrice> value) { offerPrice = std::move(value); }
    /// What the offer gives.
    virtual ReferenceRewardUniversal* Reward() { return reward.get(); }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    // Not designer data.
    std::shared_ptr<IPrice> offerPrice;
    // Never empty: reading replaces it with a new reward made from its dictionary.
    std::shared_ptr<ReferenceRewardUniversal> reward;
};

} // namespace Qorv
