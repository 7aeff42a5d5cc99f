#pragma once

#include "core/contracts/ILocalization.h"
#include "data/reference/Reference.h"
#include "data/prices/ReferencePriceResource.h"
#include "data/rewards/ReferenceRewardEarning.h"
#include "engine/Fields.h"

#include <memory>
#include <string>

namespace Qorv {

/// A time warp of the idle merge edition (ReferenceType::TimeWarps): a lump of future income, the
/// board's full income per second times the reward's seconds, for a price.
/// Designer fields after the base's: "price", "reward", "description". JSON keys: the base's only.
class ReferenceTimeWarp : public Reference {
public:
    /// The description key translated.
    std::string Description() const { return Translate(description); }
    /// Never null.
    ReferencePriceResource* Price() const { return price.get(); }
    /// Never null.
    ReferenceRewardEarning* Reward() const { return reward.get(); }

    void DeclareFields(Engine::FieldVisitor& v);

protected:
    /// The text of a translation key. No localization service exists in the tree yet, and a key
    /// without a translation shows as written, so the key is its own text for now.
    static std::string Translate(const std::string& key) { return ExtensionMethods::Translate(key); }

    std::shared_ptr<ReferencePriceResource> price = std::make_shared<ReferencePriceResource>();
    std::shared_ptr<ReferenceRewardEarning> reward = std::make_shared<ReferenceRewardEarning>();
    std::string description = "timeWarps.common.description";
};

} // namespace Qorv
