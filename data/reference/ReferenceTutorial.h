#pragma once

#include "data/reference/ReferenceBase.h"
#include "data/reference/ReferenceTutorialSteps.h"

namespace Qorv {

/// A tutorial and its steps (ReferenceType::Tutorials). Its JSON is that of ReferenceBase: the
/// steps are designer data only. Designer fields after the base's: "steps".
class ReferenceTutorial : public ReferenceBase {
public:
    ReferenceTutorialSteps& Steps() { return steps; }
    const ReferenceTutorialSteps& Steps() const { return steps; }

    void DeclareFields(Engine::FieldVisitor& v) {
        ReferenceBase::DeclareFields(v);
        QORV_FIELD(v, steps);
    }

protected:
    ReferenceTutorialSteps steps;
};

} // namespace Qorv
