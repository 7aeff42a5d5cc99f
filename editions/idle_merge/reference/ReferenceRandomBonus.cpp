/*
 * Pays out a golden-box bonus by queueing boxes with the shared generator, and declares the
 * designer fields that describe the offer. Activate neither charges a price nor tests the
 * requirement, so both are up to its caller.
 */
#include "editions/idle_merge/reference/ReferenceRandomBonus.h"

#include "core/registry/ExtensionsBase.h"
#include "data/player/Data.h"
#include "data/reference/DesignerPointer.h"
#include "editions/idle_merge/ICaseGenerator.h"
#include "engine/Log.h"

namespace Qorv {

void ReferenceRandomBonus::Activate() {
    if (bonusType != Qorv::RandomBonusType::GoldBox) return;
    // The setting's current value is made a whole number first; zero or less ends the call
    // quietly, before the generator is looked up.
    const int64_t count = TruncateToLong(settings->Item(SettingName::Count)->current);
    if (count <= 0) return;
    // Existence is asked first, so a missing service ends in the logged error below. With a Count
    // of 3, a present one gets three separate calls.
    auto* generator = ExtensionsBase::Exists(StaticType::CaseGenerator)
                          ? ExtensionsBase::Instance<ICaseGenerator>(StaticType::CaseGenerator)
                          : nullptr;
    if (!generator) {
        Engine::Log::Error("No box generator: the golden boxes of '" + id + "' are not given", this);
        return;
    }
    // 1: a golden box.
    for (int64_t i = 0; i < count; ++i) generator->AddToQueue(1);
}

void ReferenceRandomBonus::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    QORV_FIELD(v, bonusType);
    QORV_FIELD(v, weight);
    QORV_FIELD(v, showTime);
    DeclarePointerField(v, "requirement", requirement);
    DeclarePointerField(v, "price", price);
    DeclarePointerField(v, "adsPrice", adsPrice);
    QORV_FIELD(v, info);
    QORV_FIELD(v, title);
    DeclarePointerField(v, "settings", settings);
    // The accessors promise an object.
    if (!requirement) requirement = std::make_shared<RequirementUserLevel>();
    if (!price) price = std::make_shared<ReferencePriceResource>();
    if (!adsPrice) adsPrice = std::make_shared<ReferencePriceAds>();
    if (!settings) settings = std::make_shared<Qorv::Settings>();
}

} // namespace Qorv
