#pragma once

#include "data/requirements/IRequirement.h"
#include "data/reference/ReferenceIcon.h"

#include <string>

namespace Qorv {

/// Base of the requirement kinds. By default a requirement always holds: Text is empty, Check
/// true, Update does nothing, Percent 1 and Count 0.
///
/// JSON: the ReferenceIcon keys with "type" always 6 (ReferenceType::Requirement), then
/// "requirementType" (the kind's tag), then the kind's own keys. The tag is never read back: the
/// field that holds a requirement fixes its class.
class Requirement : public ReferenceIcon, public IRequirement {
public:
    const std::string& Id() const override { return id; }
    std::string Icon() const override { return ReferenceIcon::Icon(); }

    /// The kind's tag, written under "requirementType".
    virtual std::string RequirementType() const = 0;
    /// Not designer data; empty unless set.
    std::string Description() const override { return description; }
    virtual void SetDescription(std::string value) { description = std::move(value); }
    std::string Text(IPayer* payer) override;
    bool Check(IPayer* payer) override;
    void Update(IPayer* payer) override;
    double Percent(IPayer* payer) override;
    double Count(IPayer* payer) override;

    Engine::ValueDict Serialize() const override;

protected:
    /// The text of a translation key. No localization service exists in the tree yet, and a key
    /// without a translation shows as written, so the key is its own text for now.
    static std::string Translate(const std::string& key);

    std::string description;
};

} // namespace Qorv
