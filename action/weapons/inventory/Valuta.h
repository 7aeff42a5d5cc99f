#pragma once

#include "action/weapons/contracts/ValutaName.h"
#include "engine/Fields.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// One amount of one currency in a shop price (designer record). Designer fields: "key",
/// "name", "value".
class Valuta {
public:
    std::string key;
    ValutaName name = ValutaName::None;
    int32_t value = 0;

    /// No currency, 0.
    Valuta() = default;
    /// A Credits amount.
    explicit Valuta(int32_t amount) : name(ValutaName::Credits), value(amount) {}
    Valuta(ValutaName currency, int32_t amount) : name(currency), value(amount) {}

    ValutaName Name() const { return name; }
    int32_t Value() const { return value; }

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, key);
        QORV_FIELD(v, name);
        QORV_FIELD(v, value);
    }
};

} // namespace Qorv
