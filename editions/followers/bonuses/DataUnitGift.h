#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"

#include <string>

namespace Qorv {
class DataLong;
}

namespace Qorv::MABBEX {

class DataUnitGift;
class DataUnitMabbex;

/// A skin gift the round lays out: the counter a taken gift raises (ReferenceType::Longs) and the
/// skin it advertises (ReferenceType::Units). The skin's requirement turns the count into an
/// unlocked skin. Both records are looked up once and then kept.
/// Designer fields: "dataLongId", "dataUnitId".
class DataUnitGift {
public:
    std::string dataLongId;
    std::string dataUnitId;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, dataLongId);
        QORV_FIELD(v, dataUnitId);
    }

    Qorv::DataLong* DataLong();
    DataUnitMabbex* DataUnit();

private:
    Engine::Ref<Qorv::DataLong> dataLong;
    Engine::Ref<DataUnitMabbex> dataUnit;
};

} // namespace Qorv::MABBEX
