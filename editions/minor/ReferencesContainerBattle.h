#pragma once

#include "data/reference/ReferenceRanks.h"
#include "data/reference/ReferenceScenes.h"
#include "data/reference/ReferencesContainerBase.h"
#include "engine/Fields.h"

#include <memory>

namespace Qorv {

/// The designer-data container of a battle edition (StaticType::ReferencesContainer): the shared
/// collections of the base, then the player ranks and the battle scenes. Designer fields after the
/// base's: "ranks", "scenes".
class ReferencesContainerBattle : public ReferencesContainerBase {
public:
    using IReferencesContainer::GetRefs;

    std::shared_ptr<ReferenceRanks> ranks;
    std::shared_ptr<ReferenceScenes> scenes;

    /// Ranks and Scenes from the own fields; any other kind from the base.
    ReferenceCollection* GetRefs(ReferenceType type) override;
    void DeclareFields(Engine::FieldVisitor& v) { DeclareCollections(v); }
    void DeclareCollections(Engine::FieldVisitor& v) override;
};

} // namespace Qorv
