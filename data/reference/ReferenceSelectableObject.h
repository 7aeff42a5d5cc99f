#pragma once

#include "data/reference/Reference.h"

namespace Qorv {

/// One of a set of objects of which the player selects one (ReferenceType::Selectable).
/// Designer fields and JSON keys after the base's: "isDefault".
class ReferenceSelectableObject : public Reference {
public:
    /// The object selected before the player chooses.
    bool IsDefault() const { return isDefault; }
    void SetIsDefault(bool value) { isDefault = value; }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    bool isDefault = false;
};

} // namespace Qorv
