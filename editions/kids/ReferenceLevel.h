#pragma once

#include "data/reference/Reference.h"
#include "data/reference/ReferenceCollection.h"
#include "editions/kids/LevelType.h"
#include "engine/Fields.h"

#include <string>

namespace Qorv::ZIVIDA {

/// A mini-level of a location (ReferenceType::Levels): its kind, the asset path of its level
/// object, and whether it is the location's bonus and carries a lock until the bonus is earned.
/// Designer fields after Reference's: "levelType", "levelObject", "isCurrent", "isDefault", "isBonus",
/// "isLocked". JSON keys after Reference's: "type" (the level type as an int; the record's kind is
/// not stored), "isDefault", "isBonus", "isCurrent", "isLocked"; the level object is not stored.
class ReferenceLevel : public Reference {
public:
    LevelType levelType = LevelType::None;
    std::string levelObject;
    bool isCurrent = false;
    bool isDefault = false;
    bool isBonus = false;
    bool isLocked = false;

    ReferenceLevel() { type = ReferenceType::Levels; }
    int LevelTypeId() const { return static_cast<int>(levelType); }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);
};

} // namespace Qorv::ZIVIDA
