#pragma once

#include "core/contracts/ILocalization.h"
#include "data/reference/Reference.h"
#include "data/prices/ReferencePriceAds.h"
#include "data/prices/ReferencePriceResource.h"
#include "data/requirements/RequirementUserLevel.h"
#include "data/settings/Settings.h"
#include "editions/idle_merge/player/RandomBonusType.h"
#include "engine/Fields.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Qorv {

/// A floating random bonus of the idle merge edition (ReferenceType::RandomBonuses): an earning
/// boost or golden boxes, offered for a price or a video once the player level allows it.
/// Designer fields after the base's: "bonusType", "weight", "showTime", "requirement", "price",
/// "adsPrice", "info", "title", "settings". JSON keys: the base's only.
class ReferenceRandomBonus : public Reference {
public:
    /// The info key translated.
    std::string Info() const { return Translate(info); }
    /// The title key translated.
    std::string Title() const { return Translate(title); }
    /// Weight of the bonus in the pick of the next one.
    int64_t Weight() const { return weight; }
    /// Seconds the bonus stays on screen.
    int64_t ShowTime() const { return showTime; }
    /// Never null.
    ReferencePriceResource* Price() const { return price.get(); }
    /// Never null.
    ReferencePriceAds* AdsPrice() const { return adsPrice.get(); }
    /// The player level that must be reached; never null.
    RequirementUserLevel* Requirement() const { return requirement.get(); }
    /// Count: the golden boxes a GoldBox bonus gives. Never null.
    Qorv::Settings* Settings() const { return settings.get(); }
    Qorv::RandomBonusType BonusType() const { return bonusType; }
    void SetBonusType(Qorv::RandomBonusType value) { bonusType = value; }

    /// A GoldBox bonus queues Count golden boxes with the box generator (logged and skipped without
    /// one); other kinds do nothing.
    void Activate();

    void DeclareFields(Engine::FieldVisitor& v);

protected:
    /// The text of a translation key. No localization service exists in the tree yet, and a key
    /// without a translation shows as written, so the key is its own text for now.
    static std::string Translate(const std::string& key) { return ExtensionMethods::Translate(key); }

    Qorv::RandomBonusType bonusType = Qorv::RandomBonusType::Earning;
    int64_t weight = 1;
    int64_t showTime = 15;
    std::shared_ptr<RequirementUserLevel> requirement = std::make_shared<RequirementUserLevel>();
    std::shared_ptr<ReferencePriceResource> price = std::make_shared<ReferencePriceResource>();
    std::shared_ptr<ReferencePriceAds> adsPrice = std::make_shared<ReferencePriceAds>();
    std::string info = "x4";
    std::string title = "label_golden_box";
    std::shared_ptr<Qorv::Settings> settings = std::make_shared<Qorv::Settings>();
};

} // namespace Qorv
