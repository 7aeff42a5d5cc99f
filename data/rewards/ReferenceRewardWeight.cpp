/*
 * Lets a set text replace the amount's wording, and adds the weight and text to the designer
 * fields without touching JSON.
 */
#include "data/rewards/ReferenceRewardWeight.h"

namespace Qorv {

std::string ReferenceRewardWeight::GetAmountString(IPayer* payer) {
    if (!text.empty()) return Translate(text);
    return ReferenceRewardUniversal::GetAmountString(payer);
}

void ReferenceRewardWeight::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceRewardUniversal::DeclareFields(v);
    QORV_FIELD(v, weight);
    QORV_FIELD(v, text);
}

} // namespace Qorv
