#pragma once

#include "data/reference/ReferenceBase.h"

#include <string>

namespace Qorv {

/// The default of a player text. Designer field and JSON key after the base's: "defaultValue".
class ReferenceString : public ReferenceBase {
public:
    const std::string& DefaultValue() const { return defaultValue; }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    std::string defaultValue;
};

} // namespace Qorv
