#pragma once

#include "data/prices/IPrice.h"
#include "data/contracts/IReferenceUnit.h"
#include "data/reference/Reference.h"
#include "data/prices/ReferencePriceAds.h"
#include "data/prices/ReferencePriceGeometryProgression.h"
#include "data/prices/ReferencePriceResource.h"
#include "data/rewards/ReferenceRewardResource.h"
#include "data/requirements/RequirementUnitLevel.h"
#include "data/requirements/RequirementUnitLevelEqual.h"
#include "data/settings/Settings.h"
#include "engine/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Qorv {

class IPayer;

/// A ship kind of the idle merge edition (ReferenceType::Units): one kind per level, with its
/// pictures, its speed and earning, the prices of buying and upgrading it, the reward paid when a
/// merge creates it, and the requirements that choose its price.
///
/// Designer fields after the base's: "iconSlot", "iconAction", "iconHidden", "iconBack",
/// "settings", "level", "levelOnUpgrade", "price", "priceAds", "priceLevelUpAds", "priceInGems",
/// "priceLevelUpInGems", "rewardOnCreate", "requirement", "requirementGoldPrice",
/// "requirementAdsPriceUnit". JSON keys after the base's: the same without "priceLevelUpAds",
/// which is built from "priceAds".
class ReferenceUnit : public Reference, public IReferenceUnit {
public:
    ReferenceUnit() = default;

    /// The ship level, 1 for the first ship.
    int64_t Level() const override { return level; }
    void SetLevel(int64_t value);
    /// Level of the kind the upgrade offer turns this kind into; 0 for none.
    int64_t LevelOnAds() const { return levelOnUpgrade; }
    void SetLevelOnAds(int64_t value);
    const std::string& IconSlot() const { return iconSlot; }
    const std::string& IconAction() const { return iconAction; }
    std::string IconHidden() const override { return iconHidden; }
    const std::string& IconBack() const { return iconBack; }
    /// The numeric parameters (Speed and Earning); never null.
    Qorv::Settings* Settings() const { return settings.get(); }
    /// Requirement shown in the shop rows; never null.
    RequirementUnitLevel* Requrement() const { return requirement.get(); }
    /// When met, the kind is sold for gold; never null.
    RequirementUnitLevel* RequirementGold() const { return requirementGoldPrice.get(); }
    /// When met (and a video is available), the kind is sold for a video; never null.
    RequirementUnitLevelEqual* RequirementAdsPriceUnit() const { return requirementAdsPriceUnit.get(); }
    /// Paid when a merge creates a ship of this kind; never null.
    ReferenceRewardResource* RewardOnCreate() const { return rewardOnCreate.get(); }
    /// Video price of the upgrade offer; never null.
    ReferencePriceAds* AdsPriceLevelUp() const { return priceLevelUpAds.get(); }
    /// Gem price of the upgrade offer; never null.
    ReferencePriceResource* InGemsPriceLevelUp() const { return priceLevelUpInGems.get(); }
    /// The gold price, growing with the ships of this kind bought; never null.
    ReferencePriceGeometryProgression* Price() const { return price.get(); }
    /// The video price of buying this kind; never null.
    ReferencePriceAds* PriceAds() const { return priceAds.get(); }
    /// The gem price of buying this kind; never null.
    ReferencePriceResource* PriceInGems() const { return priceInGems.get(); }

    /// The video price while its requirement and the video both allow it; else the gold price
    /// while the gold requirement holds; else the gem price.
    IPrice* GetPrice(IPayer* payer);
    /// The kind one level up, cached once found; the warning "Next level not found: ..." and
    /// nullptr for the highest kind.
    ReferenceUnit* NextUnit();
    /// The kind of level LevelOnAds, cached once found; the warning "LevelUpUnit level not
    /// found: ..." and nullptr when there is none.
    ReferenceUnit* LevelUpUnit();

    Engine::ValueDict Serialize() const override;
    /// Reads the keys and fills in what the designers left out: the name, the icon paths, the
    /// default speed and earning of the level, the ids, categories and fixed parts of the prices,
    /// and the requirements' default level 1.
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    std::string iconSlot;
    std::string iconAction;
    std::string iconHidden;
    std::string iconBack;
    std::shared_ptr<Qorv::Settings> settings = std::make_shared<Qorv::Settings>();
    int64_t level = 0;
    int64_t levelOnUpgrade = 0;
    std::shared_ptr<ReferencePriceGeometryProgression> price = std::make_shared<ReferencePriceGeometryProgression>();
    std::shared_ptr<ReferencePriceAds> priceAds = std::make_shared<ReferencePriceAds>();
    std::shared_ptr<ReferencePriceAds> priceLevelUpAds = std::make_shared<ReferencePriceAds>();
    std::shared_ptr<ReferencePriceResource> priceInGems = std::make_shared<ReferencePriceResource>();
    std::shared_ptr<ReferencePriceResource> priceLevelUpInGems = std::make_shared<ReferencePriceResource>();
    std::shared_ptr<ReferenceRewardResource> rewardOnCreate = std::make_shared<ReferenceRewardResource>();
    std::shared_ptr<RequirementUnitLevel> requirement = std::make_shared<RequirementUnitLevel>();
    std::shared_ptr<RequirementUnitLevel> requirementGoldPrice = std::make_shared<RequirementUnitLevel>();
    std::shared_ptr<RequirementUnitLevelEqual> requirementAdsPriceUnit = std::make_shared<RequirementUnitLevelEqual>();
    // Not designer data: kept once found.
    Engine::Ref<ReferenceUnit> nextUnit;
    Engine::Ref<ReferenceUnit> levelUpUnit;

private:
    // A designer object read from fields must never be left null: the accessors promise one.
    void FillMissing();
};

} // namespace Qorv
