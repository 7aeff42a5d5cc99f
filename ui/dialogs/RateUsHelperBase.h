#pragma once

#include "data/requirements/RequirementTimeResource.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <string>

namespace Qorv {
class DataBool;
class IPayer;
}

namespace Qorv::UI {

/// Decides when to queue the rate-us prompt: a plain record a screen holds and configures in its
/// designer fields, asked at the moments the screen chooses (Init). The prompt is queued in the
/// events queue (RequestPage [RateUs] for the UI service, not immediate: it goes out when a window
/// next hides) at most once per passing of the time requirement, and never once the player bool
/// rateUsKey is true. Editions vary the check in subclasses.
///
/// Designer fields: "rateUsKey" ("bools.rateUs"), "refRateUsTime" (a time requirement).
class RateUsHelperBase {
public:
    std::string rateUsKey = "bools.rateUs";
    RequirementTimeResource refRateUsTime;

    RateUsHelperBase() = default;
    virtual ~RateUsHelperBase() = default;
    RateUsHelperBase(const RateUsHelperBase&) = delete;
    RateUsHelperBase& operator=(const RateUsHelperBase&) = delete;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, rateUsKey);
        QORV_FIELD(v, refRateUsTime);
    }

    /// The check: looks up the player bool rateUsKey; unless it is true or the time requirement
    /// does not pass for payer, queues the prompt and restarts the requirement. A missing bool or
    /// a missing events queue is a warning, and nothing is queued or restarted.
    virtual void Init(IPayer* payer);

    /// The player bool looked up by the last Init, or nullptr.
    DataBool* DataRateUs() const { return dataRateUs.Get(); }

protected:
    Engine::Ref<DataBool> dataRateUs;
};

} // namespace Qorv::UI
