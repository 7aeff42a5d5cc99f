#pragma once

#include "editions/idle_merge/player/BonusClass.h"
#include "editions/idle_merge/reference/ReferenceTimeBonus.h"
#include "engine/Fields.h"

namespace Qorv {

/// A timed boost that names what it does. Designer field after the base's: "bonusClass".
/// JSON keys: the base's only.
class ReferenceTimeBonusClass : public ReferenceTimeBonus {
public:
    Qorv::BonusClass BonusClass() const { return bonusClass; }
    void SetBonusClass(Qorv::BonusClass value) { bonusClass = value; }

    void DeclareFields(Engine::FieldVisitor& v) {
        ReferenceTimeBonus::DeclareFields(v);
        QORV_FIELD(v, bonusClass);
    }

protected:
    Qorv::BonusClass bonusClass = Qorv::BonusClass::None;
};

} // namespace Qorv
