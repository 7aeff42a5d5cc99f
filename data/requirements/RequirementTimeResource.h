#pragma once

#include "data/requirements/Requirement.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>

namespace Qorv {

class DataResource;

/// A cooldown: the player's resource timeResource holds the moment (seconds since 1970 UTC) it
/// was last restarted, and the cooldown has run out once `seconds` have passed since then.
/// No timeResource means no condition. Tag "requirement.timeResource".
/// Designer fields and JSON keys after the base's: "seconds", "timeResource", "label".
class RequirementTimeResource : public Requirement {
public:
    std::string RequirementType() const override { return "requirement.timeResource"; }

    /// The player's time-stamp record, cached once found; nullptr when it is missing.
    Qorv::DataResource* DataResource();
    /// True without a timeResource; false when its record is missing; else whether the stored
    /// time + seconds lies strictly before now.
    bool Check(IPayer* payer) override;
    /// Seconds left: stored time + seconds - now, negative once run out; -1 when the record is
    /// missing.
    double Left();
    /// The translated label; with the record, used as a format whose {0} is Left as a clock text.
    std::string Text(IPayer* payer) override;
    /// Cooldown periods passed since the restart, with the fraction; 0 without a timeResource or
    /// its record.
    double Count(IPayer* payer) override;
    /// Restarts the cooldown: stores now in the record (which announces the change).
    void Update(IPayer* payer) override;

    const std::string& TimeResource() const { return timeResource; }
    void SetTimeResource(std::string value);
    int64_t Seconds() const { return seconds; }
    void SetSeconds(int64_t value) { seconds = value; }
    const std::string& Label() const { return label; }
    void SetLabel(std::string value) { label = std::move(value); }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    std::string timeResource;
    int64_t seconds = 15;
    std::string label;
    // Not designer data: the player's record, kept once found.
    Engine::Ref<Qorv::DataResource> dataResource;
};

} // namespace Qorv
