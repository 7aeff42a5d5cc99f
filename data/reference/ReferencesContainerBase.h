#pragma once

#include "core/registry/StaticBehaviour.h"
#include "data/reference/IReferencesContainer.h"
#include "data/reference/ReferenceBools.h"
#include "data/reference/ReferenceLongs.h"
#include "data/reference/ReferenceResources.h"
#include "data/reference/ReferenceStrings.h"
#include "engine/Fields.h"

#include <memory>
#include <string>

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
    /// The collection fields alone, as a designer file holds them: the base's four; the editions
    /// add theirs.
    virtual void DeclareCollections(Engine::FieldVisitor& v) { ReferencesContainerBase::DeclareFields(v); }

    std::shared_ptr<ReferenceResources> resources;
    std::shared_ptr<ReferenceStrings> strings;
    std::shared_ptr<ReferenceBools> bools;
    std::shared_ptr<ReferenceLongs> longs;

protected:
    /// Reads an asset file of collection fields ({"resources": {...}, ...}: the keys of
    /// DeclareCollections and nothing else, so a file cannot name further files) over what is set.
    /// A file that cannot be read is reported by the asset loader; lines about its fields name the
    /// file, this object and kind.
    void ReadDesignerFile(const std::string& path, const char* kind);
};

} // namespace Qorv
