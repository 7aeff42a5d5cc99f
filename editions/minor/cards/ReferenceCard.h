#pragma once

#include "data/reference/Reference.h"
#include "engine/Fields.h"

#include <cstdint>

namespace Qorv {

/// A card of a card edition (ReferenceType::Cards): its suit and its value.
/// Designer fields after the base's: "suit", "cardValue". JSON keys after the base's: "suit",
/// "value" (a missing key reads as 0, with the reader's warning).
class ReferenceCard : public Reference {
public:
    int32_t Suit() const { return suit; }
    void SetSuit(int32_t value) { suit = value; }
    int32_t CardValue() const { return cardValue; }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v) {
        Reference::DeclareFields(v);
        QORV_FIELD(v, suit);
        QORV_FIELD(v, cardValue);
    }

protected:
    int32_t suit = 0;
    // A card made from a dictionary starts at 1 and then reads "value".
    int32_t cardValue = 1;
};

} // namespace Qorv
