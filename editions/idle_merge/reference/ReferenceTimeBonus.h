#pragma once

#include "data/prices/ReferencePriceAds.h"
#include "data/prices/ReferencePriceResource.h"
#include "data/settings/Settings.h"
#include "editions/idle_merge/reference/ReferenceBonus.h"
#include "engine/Fields.h"

#include <memory>

namespace Qorv {

/// A timed boost of the idle merge edition (ReferenceType::TimeBonuses): what it costs, with a
/// resource or a video, and its settings: Duration (current = seconds added per activation, max =
/// the longest time left) and the boosted setting (Speed, Earning...), whose current is the extra
/// fraction (1 means +100 %).
/// Designer fields after the base's: "price", "adsPrice", "settings". JSON keys: the base's only.
class ReferenceTimeBonus : public ReferenceBonus {
public:
    /// Never null.
    ReferencePriceResource* Price() const { return price.get(); }
    /// Never null.
    ReferencePriceAds* AdsPrice() const { return adsPrice.get(); }
    /// Never null.
    Qorv::Settings* Settings() const { return settings.get(); }

    void DeclareFields(Engine::FieldVisitor& v);

protected:
    std::shared_ptr<ReferencePriceResource> price = std::make_shared<ReferencePriceResource>();
    std::shared_ptr<ReferencePriceAds> adsPrice = std::make_shared<ReferencePriceAds>();
    std::shared_ptr<Qorv::Settings> settings = std::make_shared<Qorv::Settings>();
};

} // namespace Qorv
