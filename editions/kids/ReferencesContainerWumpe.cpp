/*
 * Adds the locations and levels to the shared designer data and completes them as the container is
 * created. Designer files are read first, then absent collections are made, and an empty level
 * list is filled last from the locations.
 */
#include "editions/kids/ReferencesContainerWumpe.h"

#include "data/reference/DesignerPointer.h"
#include "editions/kids/ReferenceLevels.h"
#include "editions/kids/ReferenceLocations.h"

namespace Qorv::ZIVIDA {

ReferenceCollection* ReferencesContainerWumpe::GetRefs(ReferenceType type) {
    if (type == ReferenceType::Locations) return locations.get();
    if (type == ReferenceType::Levels) return levels.get();
    return ReferencesContainerBase::GetRefs(type);
}

void ReferencesContainerWumpe::DeclareCollections(Engine::FieldVisitor& v) {
    ReferencesContainerBase::DeclareCollections(v);
    DeclarePointerField(v, "locations", locations);
    DeclarePointerField(v, "levels", levels);
}

void ReferencesContainerWumpe::DeclareFields(Engine::FieldVisitor& v) {
    DeclareCollections(v);
    QORV_FIELD(v, designerFiles);
}

void ReferencesContainerWumpe::OnCreated() {
    ReferencesContainerBase::OnCreated();
    LoadFiles();
}

void ReferencesContainerWumpe::LoadFiles() {
    for (const std::string& path : designerFiles) ReadDesignerFile(path, "ReferencesContainerWumpe");
    if (!locations) locations = std::make_shared<ReferenceLocations>();
    if (!levels) levels = std::make_shared<ReferenceLevels>();
    // The records are shared, not copied, so a change made through a location shows here too.
    // Locations with 3 and 2 levels give a list of 5; a list that already has entries is left
    // alone.
    if (levels->List().empty()) {
        std::vector<std::shared_ptr<ReferenceLevel>> all;
        for (const auto& location : locations->List())
            if (location)
                for (const auto& level : location->Levels()) all.push_back(level);
        levels->SetList(std::move(all));
    }
}

} // namespace Qorv::ZIVIDA
