#pragma once

#include "data/reference/ReferenceRanks.h"
#include "data/reference/ReferenceScenes.h"
#include "data/reference/ReferencesContainerBase.h"
#include "engine/Fields.h"

#include <memory>
#include <string>
#include <vector>

namespace Qorv {

/// The designer-data container of a battle edition (StaticType::ReferencesContainer): the shared
/// collections of the base, then the player ranks and the battle scenes. Designer fields after the
/// base's: "ranks", "scenes", "designerFiles" (asset paths of files in the field form,
/// {"ranks": {...}, ...}, read when the container is created).
class ReferencesContainerBattle : public ReferencesContainerBase {
public:
    using IReferencesContainer::GetRefs;

    std::shared_ptr<ReferenceRanks> ranks;
    std::shared_ptr<ReferenceScenes> scenes;
    std::vector<std::string> designerFiles;

    /// Ranks and Scenes from the own fields; any other kind from the base.
    ReferenceCollection* GetRefs(ReferenceType type) override;
    /// The collections of DeclareCollections (an edition's too), then the designer files.
    void DeclareFields(Engine::FieldVisitor& v) {
        DeclareCollections(v);
        QORV_FIELD(v, designerFiles);
    }
    void DeclareCollections(Engine::FieldVisitor& v) override;

protected:
    void OnCreated() override;
};

} // namespace Qorv
