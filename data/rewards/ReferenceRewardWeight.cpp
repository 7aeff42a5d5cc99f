#include "data/rewards/ReferenceRewardWeight.h"

namespace Qorv {

std::string ReferenceRewardWeight::GetAmountString(IPayer* payer) {
    if (!text.empty()) return Translate(text);
    return ReferenceRewardUniversal::GetAmountString(payer);
}

void ReferenceRewardWeight::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceRewardUniversal::DeclareFields(v);
    v.Field("weight", weight, int64_t{1});
    v.Field("text", text, std::string());
}

} // namespace Qorv
