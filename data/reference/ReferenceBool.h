#pragma once

#include "data/reference/ReferenceBase.h"

namespace Qorv {

/// The default of a player flag. Designer field and JSON key after the base's: "defaultValue".
class ReferenceBool : public ReferenceBase {
public:
    bool DefaultValue() const { return defaultValue; }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    bool defaultValue = false;
};

} // namespace Qorv
