#pragma once

#include "data/reference/Reference.h"

#include <cstdint>

namespace Qorv {

/// One row of a box table: the level of the ship inside the box and its relative chance.
/// Designer fields and JSON keys after the base's: "level", "weight".
class CaseItemGenerationSettings : public Reference {
public:
    int64_t Level() const { return level; }
    void SetLevel(int64_t value) { level = value; }
    int64_t Weight() const { return weight; }
    void SetWeight(int64_t value) { weight = value; }

    Engine::ValueDict Serialize() const override;
    /// The base keys, "level" and "weight"; then the name and the id both become
    /// "Unit {level} = {weight}".
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    int64_t level = 1;
    int64_t weight = 1;
};

} // namespace Qorv
