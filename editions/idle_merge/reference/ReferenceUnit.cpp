/*
 * Turns a designer record of one ship level into a complete kind, and answers which price applies
 * to a payer and which kind comes next. Deserealize reads the JSON and derives what is left out;
 * DeclareFields is the other way in and only replaces null objects with blank ones. Much of the
 * derived data is built from the id and level, so these are read first. NextUnit and LevelUpUnit
 * search the registered ReferenceUnits collection by level and cache the result, and the caches
 * are dropped whenever the level they were found by is written.
 */
#include "editions/idle_merge/reference/ReferenceUnit.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/files/JsonConversion.h"
#include "data/DataLookups.h"
#include "data/reference/DesignerPointer.h"
#include "editions/idle_merge/reference/ReferenceUnits.h"
#include "engine/Log.h"

#include <cmath>

namespace Qorv {

using ExtensionsBase::Extract;

namespace {

const char* const IconFolder = "UI/Icons/Units/";

// Level 7 with the suffix "_slot" gives "UI/Icons/Units/unit_7_slot"; an empty suffix gives the
// plain picture.
std::string IconPath(int64_t level, std::string_view suffix) {
    return std::string(IconFolder) + "unit_" + std::to_string(level) + std::string(suffix);
}

// An icon field keeps its path only when it names a picture of its own level; anything else
// (empty, or another level's picture copied with the record) gets the default path.
void DefaultIcon(std::string& field, int64_t level, std::string_view suffix) {
    if (field.empty() || field.find(std::to_string(level)) == std::string::npos) field = IconPath(level, suffix);
}

const Engine::ValueDict* Sub(const Engine::ValueDict* dictionary, std::string_view key) {
    return Extract<const Engine::ValueDict*>(dictionary, key);
}

// A ship-level requirement without a level of its own asks for the first ship.
template <class T>
std::shared_ptr<T> UnitRequirement(const Engine::ValueDict* dictionary, std::string_view key) {
    const Engine::ValueDict* sub = Sub(dictionary, key);
    auto requirement = MakeReference<T>(sub);
    // The test is for the key, not its value, so a "unitLevel" written as 0 is not replaced. A
    // requirement with no record at all also ends up at level 1.
    if (!sub || !sub->Contains("unitLevel")) requirement->SetUnitLevel(1);
    return requirement;
}

// Null covers two cases the callers treat alike: the units collection is not available, or it has
// no kind of that level.
ReferenceUnit* UnitOfLevel(int64_t level) {
    auto* units = ExtensionsBase::GetRefs<ReferenceUnits>(ReferenceType::Units);
    return units ? units->UnitOfLevel(level) : nullptr;
}

} // namespace

// nextUnit was found from the old level, so it is dropped here and searched again at the next
// NextUnit call.
void ReferenceUnit::SetLevel(int64_t value) {
    level = value;
    nextUnit.Reset();
}

// Writes levelOnUpgrade, the level LevelUpUnit searches by, so the cached upgrade target has to go
// with it.
void ReferenceUnit::SetLevelOnAds(int64_t value) {
    levelOnUpgrade = value;
    levelUpUnit.Reset();
}

// The order of the tests is the priority: a payer who meets both the video and the gold conditions
// gets the video price. Gems are the fallback and are returned without a check, so the caller must
// still test whether the payer can pay. The result belongs to this kind, and Deserealize replaces
// these price objects, so don't keep the pointer across a reload.
IPrice* ReferenceUnit::GetPrice(IPayer* payer) {
    if (requirementAdsPriceUnit->Check(payer) && priceAds->Check(payer)) return priceAds.get();
    if (requirementGoldPrice->Check(payer)) return price.get();
    return priceInGems.get();
}

// Only a success is cached. For the highest kind each call searches again and logs the warning
// again, so avoid calling this every frame for it.
ReferenceUnit* ReferenceUnit::NextUnit() {
    if (ReferenceUnit* cached = nextUnit.Get()) return cached;
    ReferenceUnit* found = UnitOfLevel(level + 1);
    if (!found) {
        Engine::Log::Warning("Next level not found: " + id + ": " + std::to_string(level + 1), this);
        return nullptr;
    }
    nextUnit.Reset(found);
    return found;
}

// Works like NextUnit but searches by levelOnUpgrade. The first ship normally has 0 there, so the
// search is for level 0 and, with no such kind, ends in the warning and nullptr.
ReferenceUnit* ReferenceUnit::LevelUpUnit() {
    if (ReferenceUnit* cached = levelUpUnit.Get()) return cached;
    ReferenceUnit* found = UnitOfLevel(levelOnUpgrade);
    if (!found) {
        Engine::Log::Warning("LevelUpUnit level not found: " + id + ": " + std::to_string(level), this);
        return nullptr;
    }
    levelUpUnit.Reset(found);
    return found;
}

// The nested objects are dereferenced without a test, so each pointer must be set. The member
// initializers, Deserealize and FillMissing keep it that way; a new pointer field needs the same
// care in all three.
Engine::ValueDict ReferenceUnit::Serialize() const {
    Engine::ValueDict dictionary = Reference::Serialize();
    dictionary.Set("iconSlot", Engine::Value(iconSlot));
    dictionary.Set("iconAction", Engine::Value(iconAction));
    dictionary.Set("iconHidden", Engine::Value(iconHidden));
    dictionary.Set("iconBack", Engine::Value(iconBack));
    dictionary.Set("settings", Engine::Value(settings->Serialize()));
    dictionary.Set("level", Engine::Value(level));
    dictionary.Set("levelOnUpgrade", Engine::Value(levelOnUpgrade));
    dictionary.Set("price", Engine::Value(price->Serialize()));
    dictionary.Set("priceAds", Engine::Value(priceAds->Serialize()));
    dictionary.Set("priceInGems", Engine::Value(priceInGems->Serialize()));
    dictionary.Set("priceLevelUpInGems", Engine::Value(priceLevelUpInGems->Serialize()));
    dictionary.Set("rewardOnCreate", Engine::Value(rewardOnCreate->Serialize()));
    dictionary.Set("requirement", Engine::Value(requirement->Serialize()));
    dictionary.Set("requirementGoldPrice", Engine::Value(requirementGoldPrice->Serialize()));
    dictionary.Set("requirementAdsPriceUnit", Engine::Value(requirementAdsPriceUnit->Serialize()));
    return dictionary;
}

// A null dictionary leaves the kind as it was. Otherwise the order matters: the base comes first
// because the name and the ids of the nested objects are built from id, and the level comes before
// the icons and settings calculated from it.
void ReferenceUnit::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Reference::Deserealize(dictionary);
    name = id + ".name";

    iconSlot = Extract<std::string>(dictionary, "iconSlot");
    iconAction = Extract<std::string>(dictionary, "iconAction");
    iconHidden = Extract<std::string>(dictionary, "iconHidden");
    iconBack = Extract<std::string>(dictionary, "iconBack");
    SetLevel(Extract<int64_t>(dictionary, "level"));
    SetLevelOnAds(Extract<int64_t>(dictionary, "levelOnUpgrade"));
    // The first ship has no upgrade target; any other kind upgrades to the next level by default.
    if (levelOnUpgrade == 0 && level > 1) SetLevelOnAds(level + 1);

    // The main icon is set from the level whatever the record says, while the four below keep a
    // path that passes the check in DefaultIcon.
    icon = IconPath(level, "");
    DefaultIcon(iconSlot, level, "_slot");
    DefaultIcon(iconAction, level, "_track");
    DefaultIcon(iconHidden, level, "_hidden");
    DefaultIcon(iconBack, level, "_back");

    // Existing settings are read in place, so a pointer obtained from Settings() survives a
    // reload, unlike those to most of the prices, the reward and the requirements, which are made
    // anew below.
    if (const Engine::ValueDict* values = Sub(dictionary, "settings")) {
        if (settings) settings->Deserealize(values);
        else settings = std::make_shared<Qorv::Settings>(values);
    }
    if (!settings) settings = std::make_shared<Qorv::Settings>();
    // Two or more settings mean the record brings its own values, and only their upper limits are
    // calculated. With an earning of 20 at level 5 the limit is 20 x 50 / 5 = 200. Level 0 skips
    // this, as it would divide by zero.
    if (settings->Count() > 1) {
        settings->Item(SettingName::Speed)->max = 6.0f;
        if (level > 0) {
            std::shared_ptr<Clamper> earning = settings->Item(SettingName::Earning);
            earning->max = earning->current * 50.0f / static_cast<float>(level);
        }
    } else {
        // The default ship of a level: its income figure (earning x speed) is 4.3 x 2.105^(level - 1)
        // to the nearest whole number, split between a speed that grows by a tenth a level and the
        // earning per second.
        settings->Save({});
        // At level 2 the speed is 1.2 and the income 4.3 x 2.105 = 9.05, rounded to 9, so the
        // earning is 9 / 1.2 = 7.5. Rounding happens before the split, which keeps the product of
        // the two settings at a whole number, apart from float error.
        const float speed = static_cast<float>(level) / 10.0f + 1.0f;
        const float income =
            ExtensionMethods::Round(4.3f * std::pow(2.105f, static_cast<float>(level - 1)), 0);
        auto speedSetting = std::make_shared<Clamper>(speed);
        auto earningSetting = std::make_shared<Clamper>(income / speed);
        settings->Set(SettingName::Speed, speedSetting);
        settings->Set(SettingName::Earning, earningSetting);
        for (const auto& setting : settings->List()) setting->SetId("settings." + ToString(setting->settingName));
    }

    // A record without "price" still yields an object, which then gets the fixed parts below. The
    // dependence names this same kind, so the progression follows this ship and not the whole
    // shop; id must therefore be final by now.
    price = MakeReference<ReferencePriceGeometryProgression>(Sub(dictionary, "price"));
    price->SetId(id + ".price");
    price->SetCategory("shop_ships");
    price->SetDiscountId("permanentBonuses.unitsDiscount");
    price->SetDependenceReferenceType(ReferenceType::Units);
    price->SetDependenceReferenceId(id);

    const Engine::ValueDict* adsDictionary = Sub(dictionary, "priceAds");
    priceAds = MakeReference<ReferencePriceAds>(adsDictionary);
    priceAds->SetId(id + ".priceAds");
    // Watching the video adds one to the resource the price names (a count of videos watched).
    priceAds->SetAmount(-1.0);
    priceAds->SetCategory("shop_ships");

    // The upgrade video starts from the same record as priceAds but waits on its own time
    // resource, with 300 seconds set. It is built only while it is missing or has no id. The id
    // set below ends that state, so a second Deserealize keeps this object and its requirement,
    // and later changes to "priceAds" don't reach it.
    if (!priceLevelUpAds || priceLevelUpAds->Id().empty()) {
        priceLevelUpAds = MakeReference<ReferencePriceAds>(adsDictionary);
        priceLevelUpAds->Requirement()->SetTimeResource("resources.timeUnitLevelUpAds");
        priceLevelUpAds->Requirement()->SetSeconds(300);
    }
    priceLevelUpAds->SetId(id + ".priceLevelUpAds");
    priceLevelUpAds->SetAmount(-1.0);
    priceLevelUpAds->SetCategory("shop_ships");

    priceInGems = MakeReference<ReferencePriceResource>(Sub(dictionary, "priceInGems"));
    priceInGems->SetId(id + ".priceInGems");
    priceInGems->SetCategory("shop_ships");

    priceLevelUpInGems = MakeReference<ReferencePriceResource>(Sub(dictionary, "priceLevelUpInGems"));
    // A record that names no resource makes the upgrade cost 3 of "resources.gems"; one that names
    // a resource keeps its own amount.
    if (priceLevelUpInGems->ResourceId().empty()) {
        priceLevelUpInGems->SetId(id + ".priceLevelUpInGems");
        priceLevelUpInGems->SetResourceType(ReferenceType::Resources);
        priceLevelUpInGems->SetResourceId("resources.gems");
        priceLevelUpInGems->SetAmount(3.0);
    }
    priceLevelUpInGems->SetCategory("shop_ships");

    rewardOnCreate = MakeReference<ReferenceRewardResource>(Sub(dictionary, "rewardOnCreate"));
    rewardOnCreate->SetId(id + ".rewardOnCreate");

    // GetPrice doesn't consult this requirement; it chooses by the two that follow, of which the
    // video one is of the Equal type.
    requirement = UnitRequirement<RequirementUnitLevel>(dictionary, "requirement");
    requirement->SetId(id + ".requirement");
    requirementGoldPrice = UnitRequirement<RequirementUnitLevel>(dictionary, "requirementGoldPrice");
    requirementGoldPrice->SetId(id + ".requirementGoldPrice");
    requirementAdsPriceUnit = UnitRequirement<RequirementUnitLevelEqual>(dictionary, "requirementAdsPriceUnit");
    requirementAdsPriceUnit->SetId(id + ".requirementAdsPriceUnit");
}

// Nothing is derived on this path: default icons, income figures, ids and categories come from
// Deserealize alone, so designer fields must already hold them.
void ReferenceUnit::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    QORV_FIELD(v, iconSlot);
    QORV_FIELD(v, iconAction);
    QORV_FIELD(v, iconHidden);
    QORV_FIELD(v, iconBack);
    DeclarePointerField(v, "settings", settings);
    QORV_FIELD(v, level);
    QORV_FIELD(v, levelOnUpgrade);
    DeclarePointerField(v, "price", price);
    DeclarePointerField(v, "priceAds", priceAds);
    DeclarePointerField(v, "priceLevelUpAds", priceLevelUpAds);
    DeclarePointerField(v, "priceInGems", priceInGems);
    DeclarePointerField(v, "priceLevelUpInGems", priceLevelUpInGems);
    DeclarePointerField(v, "rewardOnCreate", rewardOnCreate);
    DeclarePointerField(v, "requirement", requirement);
    DeclarePointerField(v, "requirementGoldPrice", requirementGoldPrice);
    DeclarePointerField(v, "requirementAdsPriceUnit", requirementAdsPriceUnit);
    // Reading writes level and levelOnUpgrade directly, past the setters that would drop the
    // caches, so both are dropped here. Other visitors leave the caches alone.
    if (v.IsReading()) {
        FillMissing();
        nextUnit.Reset();
        levelUpUnit.Reset();
    }
}

// Must run after the last pointer field is visited. The objects put in are blank, without the ids,
// amounts or level 1 that Deserealize gives.
void ReferenceUnit::FillMissing() {
    if (!settings) settings = std::make_shared<Qorv::Settings>();
    if (!price) price = std::make_shared<ReferencePriceGeometryProgression>();
    if (!priceAds) priceAds = std::make_shared<ReferencePriceAds>();
    if (!priceLevelUpAds) priceLevelUpAds = std::make_shared<ReferencePriceAds>();
    if (!priceInGems) priceInGems = std::make_shared<ReferencePriceResource>();
    if (!priceLevelUpInGems) priceLevelUpInGems = std::make_shared<ReferencePriceResource>();
    if (!rewardOnCreate) rewardOnCreate = std::make_shared<ReferenceRewardResource>();
    if (!requirement) requirement = std::make_shared<RequirementUnitLevel>();
    if (!requirementGoldPrice) requirementGoldPrice = std::make_shared<RequirementUnitLevel>();
    if (!requirementAdsPriceUnit) requirementAdsPriceUnit = std::make_shared<RequirementUnitLevelEqual>();
}

} // namespace Qorv
