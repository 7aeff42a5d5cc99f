#pragma once

#include "core/files/ReferenceType.h"
#include "engine/Value.h"

#include <cstdint>
#include <string>

namespace Qorv {

class Data;

/// A designer record: an id unique inside its collection ("resources.gold"), a sort key, a kind,
/// its player record, and its designer JSON form.
class IReference {
public:
    virtual ~IReference() = default;

    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string value) = 0;
    virtual int64_t Order() const = 0;
    virtual ReferenceType Type() const = 0;
    /// The player record of the same type and id, or nullptr.
    virtual Qorv::Data* Data() = 0;
    /// The record's designer JSON: the keys of each class from the root down.
    virtual Engine::ValueDict Serialize() const = 0;
    /// Reads the record's fields from its designer JSON; a null dictionary reads nothing.
    virtual void Deserealize(const Engine::ValueDict* dictionary) = 0;
};

} // namespace Qorv
