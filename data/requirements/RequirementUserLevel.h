#pragma once

#include "data/requirements/Requirement.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// A player level: holds once the level of the player's current rank has reached `level`.
/// Tag "requirement.userLevel". Designer fields and JSON keys after the base's: "level".
class RequirementUserLevel : public Requirement {
public:
    std::string RequirementType() const override { return "requirement.userLevel"; }

    /// Whether the current rank's level is at least `level`; false without a rank service or
    /// before it knows the rank.
    bool Check(IPayer* payer) override;

    int64_t Level() const { return level; }
    void SetLevel(int64_t value) { level = value; }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    int64_t level = 1;
};

} // namespace Qorv
