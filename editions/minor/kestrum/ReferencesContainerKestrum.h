#pragma once

#include "data/reference/ReferenceWeapons.h"
#include "editions/minor/ReferencesContainerBattle.h"
#include "engine/Fields.h"

#include <memory>

namespace Qorv::KESTRUM {

/// The rifle-duel edition's designer-data container: ranks and scenes as a battle edition's, then
/// the rifles (ReferenceType::Weapons). Designer fields after those: "weapons".
class ReferencesContainerKestrum : public ReferencesContainerBattle {
public:
    using IReferencesContainer::GetRefs;

    std::shared_ptr<ReferenceWeapons> weapons;

    ReferenceCollection* GetRefs(ReferenceType type) override;
    void DeclareFields(Engine::FieldVisitor& v) { DeclareCollections(v); }
    void DeclareCollections(Engine::FieldVisitor& v) override;
};

} // namespace Qorv::KESTRUM
