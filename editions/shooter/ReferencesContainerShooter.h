#pragma once

#include "data/reference/ReferenceRanks.h"
#include "data/reference/ReferencesContainerBase.h"
#include "engine/Fields.h"

#include <memory>
#include <string>
#include <vector>

namespace Qorv {

/// The shooter's designer-data container (StaticType::ReferencesContainer): the shared
/// collections of the base and the ranks the account strip shows.
///
/// Designer fields after the base's: "ranks", "designerFiles" (asset paths of files in the field
/// form, {"ranks": {...}, "resources": {...}}, read when the container is created).
class ReferencesContainerShooter : public ReferencesContainerBase {
public:
    using IReferencesContainer::GetRefs;

    std::shared_ptr<ReferenceRanks> ranks;
    std::vector<std::string> designerFiles;

    /// Ranks from the own field; any other kind from the base.
    ReferenceCollection* GetRefs(ReferenceType type) override;
    void DeclareFields(Engine::FieldVisitor& v);
    void DeclareCollections(Engine::FieldVisitor& v) override;

protected:
    void OnCreated() override;
};

} // namespace Qorv
