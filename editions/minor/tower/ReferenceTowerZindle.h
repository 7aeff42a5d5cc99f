#pragma once

#include "data/reference/Reference.h"
#include "data/reference/ReferenceCollection.h"
#include "editions/minor/tower/ReferenceTowerGradesZindle.h"
#include "engine/Fields.h"

#include <memory>

namespace Qorv {

/// A tower of the tower-building edition (ReferenceType::Towers) and its grades, built one after
/// the other. Designer fields and JSON keys after Reference's: "grades" ({"items": [...], "type"}).
class ReferenceTowerZindle : public Reference {
public:
    ReferenceTowerZindle() { type = ReferenceType::Towers; }

    /// The grades in building order; never null.
    ReferenceTowerGradesZindle& Grades() const { return *grades; }

    Engine::ValueDict Serialize() const override;
    /// Reads the base keys; the grades collection is updated from "grades" (records matched by id).
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

private:
    std::shared_ptr<ReferenceTowerGradesZindle> grades = std::make_shared<ReferenceTowerGradesZindle>();
};

} // namespace Qorv
