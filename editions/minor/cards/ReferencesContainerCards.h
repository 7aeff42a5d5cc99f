#pragma once

#include "data/reference/ReferencesContainerBase.h"
#include "editions/minor/cards/ReferenceCards.h"
#include "editions/minor/cards/ReferenceCardsSlots.h"
#include "engine/Fields.h"

#include <memory>

namespace Qorv {

/// The designer-data container of a card edition (StaticType::ReferencesContainer): the shared
/// collections of the base, then the cards and the card slots. Designer fields after the base's:
/// "cards", "slots".
class ReferencesContainerCards : public ReferencesContainerBase {
public:
    using IReferencesContainer::GetRefs;

    std::shared_ptr<ReferenceCards> cards;
    std::shared_ptr<ReferenceCardsSlots> slots;

    /// Cards and CardSlots from the own fields; any other kind from the base.
    ReferenceCollection* GetRefs(ReferenceType type) override;
    void DeclareFields(Engine::FieldVisitor& v) { DeclareCollections(v); }
    void DeclareCollections(Engine::FieldVisitor& v) override;
};

} // namespace Qorv
