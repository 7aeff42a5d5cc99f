#pragma once

#include "data/reference/Reference.h"
#include "data/settings/Settings.h"

#include <memory>

namespace Qorv {

/// One upgrade of an office department with its parameter set.
/// Designer fields after the base's: "settings". JSON keys: those of Reference.
class ReferenceUpgrade : public Reference {
public:
    /// The parameter set, or nullptr while it has none.
    Qorv::Settings* Settings() const { return settings.get(); }

    /// The Reference keys; makes sure the upgrade has a parameter set (an empty one when absent).
    Engine::ValueDict Serialize() const override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    // Serialize fills in a missing set, though it writes nothing of it.
    mutable std::shared_ptr<Qorv::Settings> settings;
};

} // namespace Qorv
