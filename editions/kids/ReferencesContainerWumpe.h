#pragma once

#include "data/reference/ReferencesContainerBase.h"
#include "editions/kids/ReferenceLocations.h"
#include "engine/Fields.h"
#include "editions/kids/ReferenceLevels.h"

#include <memory>
#include <string>
#include <vector>

namespace Qorv::ZIVIDA {

/// The kids' edition's designer-data container (StaticType::ReferencesContainer): the shared
/// collections of the base, then the locations and the levels. The levels collection, when the
/// designers leave it empty, is every location's levels in location order.
///
/// Designer fields after the base's: "locations", "levels", "designerFiles" (asset paths of files
/// in the field form, {"locations": {...}, "resources": {...}}, read when the container is created).
class ReferencesContainerWumpe : public ReferencesContainerBase {
public:
    using IReferencesContainer::GetRefs;

    std::shared_ptr<ReferenceLocations> locations;
    std::shared_ptr<ReferenceLevels> levels;
    std::vector<std::string> designerFiles;

    /// Levels and Locations from the own fields; any other kind from the base.
    ReferenceCollection* GetRefs(ReferenceType type) override;
    /// Reads the designer files, then gathers the levels (see the class). A container filled in
    /// code calls it after setting the lists.
    void LoadFiles();
    void DeclareFields(Engine::FieldVisitor& v);
    /// The collection fields alone, as a designer file holds them.
    void DeclareCollections(Engine::FieldVisitor& v) override;

protected:
    void OnCreated() override;
};

} // namespace Qorv::ZIVIDA
