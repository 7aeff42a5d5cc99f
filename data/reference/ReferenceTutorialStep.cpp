#include "data/reference/ReferenceTutorialStep.h"

namespace Qorv {

void ReferenceTutorialStep::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceBase::DeclareFields(v);
    v.Field("item", item, std::string());
    v.Field("message", message, Message::None);
    v.Field("count", count, int64_t{1});
    v.Field("scale", scale, 1.0f);
    v.Field("getCase", getCase, false);
    v.Field("findUnit", findUnit, false);
    v.Field("findBox", findBox, false);
    v.Field("stepToSave", stepToSave, int64_t{-1});
    v.Field("merge", merge, false);
    v.Field("putIntoWay", putIntoWay, false);
    v.Field("showHand", showHand, true);
}

} // namespace Qorv
