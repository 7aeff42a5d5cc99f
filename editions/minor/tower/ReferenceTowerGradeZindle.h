#pragma once

#include "data/prices/ReferencePriceResource.h"
#include "data/reference/Reference.h"
#include "data/reference/ReferenceCollection.h"
#include "engine/Fields.h"

#include <memory>

namespace Qorv {

/// One grade of a tower: what building it costs, paid from a player resource (the main menu pays
/// it in gold). Designer fields and JSON keys after Reference's: "price" (the price's own form).
class ReferenceTowerGradeZindle : public Reference {
public:
    ReferenceTowerGradeZindle() { type = ReferenceType::Towers; }

    /// The price of building this grade; never null.
    ReferencePriceResource* Price() const { return price.get(); }

    Engine::ValueDict Serialize() const override;
    /// Reads the base keys, then always a new price from "price".
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

private:
    std::shared_ptr<ReferencePriceResource> price = std::make_shared<ReferencePriceResource>();
};

} // namespace Qorv
