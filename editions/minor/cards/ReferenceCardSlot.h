#pragma once

#include "data/reference/Reference.h"
#include "engine/Fields.h"

#include <cstdint>

namespace Qorv {

/// A place a card can lie in (ReferenceType::CardSlots): its number and whether it belongs to the
/// house area. Designer fields after the base's: "isHouse", "slotId". JSON keys after the base's:
/// "isHouse", "slotId". The slot number has a key of its own, so the record's "id" survives a write
/// and a read; a file of the older form, which kept the number under "id", is read whole: the
/// number comes from "id" and the id is its text.
class ReferenceCardSlot : public Reference {
public:
    bool IsHouse() const { return isHouse; }
    void SetIsHouse(bool value) { isHouse = value; }
    int32_t SlotId() const { return slotId; }
    void SetSlotId(int32_t value) { slotId = value; }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v) {
        Reference::DeclareFields(v);
        QORV_FIELD(v, isHouse);
        QORV_FIELD(v, slotId);
    }

protected:
    bool isHouse = false;
    int32_t slotId = 0;
};

} // namespace Qorv
