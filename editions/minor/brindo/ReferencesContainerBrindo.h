#pragma once

#include "data/reference/ReferencesContainerBase.h"
#include "editions/minor/brindo/ReferenceCubes.h"
#include "engine/Fields.h"

#include <memory>
#include <string>
#include <vector>

namespace Qorv::BRINDO {

/// The cube-building edition's designer-data container: the shared collections, then the block
/// kinds (ReferenceType::Cubes). Designer fields after the base's: "cubes", "designerFiles" (asset
/// paths of files in the field form, {"cubes": {...}}, read when the container is created).
class ReferencesContainerBrindo : public ReferencesContainerBase {
public:
    using IReferencesContainer::GetRefs;

    std::shared_ptr<ReferenceCubes> cubes;
    std::vector<std::string> designerFiles;

    ReferenceCollection* GetRefs(ReferenceType type) override;
    void DeclareFields(Engine::FieldVisitor& v) {
        DeclareCollections(v);
        QORV_FIELD(v, designerFiles);
    }
    void DeclareCollections(Engine::FieldVisitor& v) override;

protected:
    void OnCreated() override;
};

} // namespace Qorv::BRINDO
