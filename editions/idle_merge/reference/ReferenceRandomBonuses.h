#pragma once

#include "data/settings/Clamper.h"
#include "data/reference/ReferenceCollection.h"
#include "editions/idle_merge/reference/ReferenceRandomBonus.h"
#include "engine/Fields.h"

namespace Qorv {

/// The floating random bonuses of the idle merge edition (ReferenceType::RandomBonuses), with the
/// time between two of them. Designer fields after the base's: "period".
class ReferenceRandomBonuses : public ReferenceCollectionOf<ReferenceRandomBonus> {
public:
    /// Seconds between two bonuses: current 90, max 120 unless the designers say otherwise.
    Clamper& Period() { return period; }
    const Clamper& Period() const { return period; }

    void DeclareFields(Engine::FieldVisitor& v) {
        ReferenceCollectionOf<ReferenceRandomBonus>::DeclareFields(v);
        QORV_FIELD(v, period);
    }

protected:
    Clamper period{90.0f, 120.0f};
};

} // namespace Qorv
