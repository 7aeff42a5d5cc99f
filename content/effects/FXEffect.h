#pragma once

#include "content/Resource.h"
#include "engine/Fields.h"

namespace Qorv {

/// A row of the effects service: an effect template (under the service's path prefix) and its id.
/// Designer fields: "resource", "id", "rotateEffect".
class FXEffect : public Resource {
public:
    /// Whether a play at a position applies the rotation asked for; otherwise the effect keeps the
    /// rotation it has (identity when new, that of its last use when pooled).
    bool rotateEffect = true;

    bool Rotate() const { return rotateEffect; }

    void DeclareFields(Engine::FieldVisitor& v) {
        Resource::DeclareFields(v);
        QORV_FIELD(v, rotateEffect);
    }
};

} // namespace Qorv
