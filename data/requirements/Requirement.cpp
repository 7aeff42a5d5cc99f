/*
 * Supplies the neutral answers of a condition that is met, for kinds to override where they have
 * something to measure, and writes the JSON keys the kinds share.
 */
#include "data/requirements/Requirement.h"

#include "core/contracts/ILocalization.h"

namespace Qorv {

std::string Requirement::Text(IPayer* payer) {
    (void)payer;
    return {};
}

bool Requirement::Check(IPayer* payer) {
    (void)payer;
    return true;
}

void Requirement::Update(IPayer* payer) { (void)payer; }

double Requirement::Percent(IPayer* payer) {
    (void)payer;
    return 1.0;
}

double Requirement::Count(IPayer* payer) {
    (void)payer;
    return 0.0;
}

Engine::ValueDict Requirement::Serialize() const {
    Engine::ValueDict dictionary = ReferenceIcon::Serialize();
    dictionary.Set("type", Engine::Value(static_cast<int64_t>(ReferenceType::Requirement)));
    // The tag comes from the derived kind through a virtual call, so kinds add only their own
    // keys.
    dictionary.Set("requirementType", Engine::Value(RequirementType()));
    return dictionary;
}

std::string Requirement::Translate(const std::string& key) { return ExtensionMethods::Translate(key); }

} // namespace Qorv
