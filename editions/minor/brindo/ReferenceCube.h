#pragma once

#include "data/reference/Reference.h"
#include "engine/Fields.h"

#include <string>

namespace Qorv::BRINDO {

/// A kind of block of the cube-building edition (ReferenceType::Cubes): its name, icon and block
/// template ("prefab"), and whether it is the kind a new player builds with. Designer fields after
/// Reference's: "prefab", "isDefault". JSON keys after Reference's: "prefab" (isDefault is
/// designer data only).
class ReferenceCube : public Reference {
public:
    /// Resource path of the block template.
    const std::string& Prefab() const { return prefab; }
    bool IsDefault() const { return isDefault; }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v) {
        Reference::DeclareFields(v);
        QORV_FIELD(v, prefab);
        QORV_FIELD(v, isDefault);
    }

protected:
    std::string prefab;
    bool isDefault = false;
};

} // namespace Qorv::BRINDO
