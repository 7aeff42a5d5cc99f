#pragma once

#include "data/reference/Reference.h"
#include "data/requirements/RequirementUnitLevel.h"
#include "engine/Fields.h"

#include <memory>

namespace Qorv {

/// A feature of the idle merge edition that opens once a ship level has been owned
/// (ReferenceType::Features), such as "features.randomBonuses".
/// Designer fields after the base's: "requirement". JSON keys: the base's only.
class ReferenceFeature : public Reference {
public:
    /// Never null.
    RequirementUnitLevel* Requirement() const { return requirement.get(); }

    void DeclareFields(Engine::FieldVisitor& v);

protected:
    std::shared_ptr<RequirementUnitLevel> requirement = std::make_shared<RequirementUnitLevel>();
};

} // namespace Qorv
