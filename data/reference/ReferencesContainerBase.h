#pragma once

#include "core/StaticBehaviour.h"
#include "data/reference/IReferencesContainer.h"
#include "data/reference/ReferenceBools.h"
#include "data/reference/ReferenceLongs.h"
#include "data/reference/ReferenceResources.h"
#include "data/reference/ReferenceStrings.h"
#include "engine/Fields.h"

#include <memory>

namespace Qorv {

/// The designer-data container service (StaticType::ReferencesContainer): the shared designer
/// collections, set on its scene object. Each edition's container derives from it, answers the
/// kinds of its own collections and hands the others to this base.
/// Designer fields: "resources", "strings", "bools", "longs" (an absent one stays absent).
class ReferencesContainerBase : public StaticBehaviour, public IReferencesContainer {
public:
    using IReferencesContainer::GetRefs;

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ReferencesContainer; }
    /// Resources, Strings, Bools and Longs; nullptr for any other kind or an absent collection.
    ReferenceCollection* GetRefs(ReferenceType type) override;

    void DeclareFields(Engine::FieldVisitor& v);

    std::shared_ptr<ReferenceResources> resources;
    std::shared_ptr<ReferenceStrings> strings;
    std::shared_ptr<ReferenceBools> bools;
    std::shared_ptr<ReferenceLongs> longs;
};

} // namespace Qorv
