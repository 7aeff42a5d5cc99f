#pragma once

#include "data/reference/ReferenceWeapons.h"
#include "editions/minor/ReferencesContainerBattle.h"
#include "engine/Fields.h"

#include <memory>

namespace Qorv::KESTRUM {

/// The rifle-duel edition's designer-data container: ranks and scenes as a battle edition's, then
/// the rifles (ReferenceType::Weapons). Designer fields: the battle container's, with "weapons"
/// among the collections.
class ReferencesContainerKestrum : public ReferencesContainerBattle {
public:
    using IReferencesContainer::GetRefs;

    std::shared_ptr<ReferenceWeapons> weapons;

    ReferenceCollection* GetRefs(ReferenceType type) override;
    void DeclareCollections(Engine::FieldVisitor& v) override;
};

} // namespace Qorv::KESTRUM
