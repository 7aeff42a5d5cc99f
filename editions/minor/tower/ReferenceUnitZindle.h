#pragma once

#include "data/reference/Reference.h"
#include "data/reference/ReferenceCollection.h"
#include "data/requirements/RequirementQuestComplete.h"
#include "engine/Fields.h"

#include <string>

namespace Qorv {

/// A skin of the tower-building edition (ReferenceType::Units). A default skin is owned from the
/// start and current in a new profile; a sold skin counts as bought.
/// Designer fields after Reference's: "requirement" (the task shown as the way to the skin),
/// "galleryId", "isDefault", "unitSprite", "typeUnit", "sold". JSON keys after Reference's:
/// "isDefault".
class ReferenceUnitZindle : public Reference {
public:
    RequirementQuestComplete requirement;
    /// The number by which the round and the windows look the skin up.
    int galleryId = 0;
    bool isDefault = false;
    /// The skin's picture.
    std::string unitSprite;
    /// Text key of the skin's type caption.
    std::string typeUnit;
    /// The edition sells the skin: it counts as bought.
    bool sold = false;

    ReferenceUnitZindle() { type = ReferenceType::Units; }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);
};

} // namespace Qorv
