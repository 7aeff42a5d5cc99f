#pragma once

#include "data/reference/ReferenceQuest.h"
#include "engine/Fields.h"
#include "flow/QuestBinding.h"

#include <string>

namespace Qorv {

class IPayer;

/// A quest on rewarded ads watched ("quest.ads"): its amount grows by every increase of the
/// player's resource resourceId (the ads counter); LastAmount keeps the value last seen.
/// Designer field after the base's: "resourceId" (not in the JSON form).
class ReferenceQuestAds : public ReferenceQuest {
public:
    std::string QuestType() const override { return "quest.ads"; }
    /// Only with an ads service: without one no ad is ever watched.
    bool Achievable() const override;
    /// Amount += the resource's value - LastAmount, LastAmount = the value, then the completion
    /// test. The first check of a fresh record counts the resource's whole value.
    void Check() override;
    /// Follows the resource's changes, checks once, then the period test.
    void Init(IPayer* payer) override;

    const std::string& ResourceId() const { return resourceId; }
    void SetResourceId(std::string value) { resourceId = std::move(value); }

    void DeclareFields(Engine::FieldVisitor& v);

protected:
    std::string resourceId = "resources.ads";

private:
    QuestBinding binding;
};

} // namespace Qorv
