#pragma once

#include "editions/idle_merge/board/IRateUsCheck.h"
#include "editions/idle_merge/tutorial/RateUsHelperTessarks.h"
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace Qorv {

class IPayer;

/// The edition's rate-us check as a component, for the templates that name one by reference
/// (the board tile's "rateUsHelper").
///
/// Designer field: "rateUsHelper" (a RateUsHelperTessarks).
class RateUsCheckTessarks : public Engine::Behaviour, public IRateUsCheck {
public:
    RateUsHelperTessarks rateUsHelper;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, rateUsHelper); }

    /// Runs rateUsHelper's check.
    void Init(IPayer* payer) override { rateUsHelper.Init(payer); }
};

} // namespace Qorv
