#pragma once

#include "data/reference/Reference.h"
#include "data/reference/ReferenceCollection.h"
#include "data/requirements/RequirementQuestComplete.h"
#include "engine/Fields.h"

namespace Qorv {

/// A season of the tower-building edition (ReferenceType::Seasons): a themed variant of the
/// round. A sold season counts as bought.
/// Designer fields after Reference's: "requirement", "galleryId", "isDefault", "sold". JSON keys
/// after Reference's: "isDefault", "galleryId".
class ReferenceSeason : public Reference {
public:
    RequirementQuestComplete requirement;
    int galleryId = 0;
    bool isDefault = false;
    /// The edition sells the season: it counts as bought.
    bool sold = false;

    ReferenceSeason() { type = ReferenceType::Seasons; }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);
};

} // namespace Qorv
