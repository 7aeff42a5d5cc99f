#include "editions/kids/ReferencesContainerWumpe.h"

#include "data/reference/DesignerPointer.h"
#include "engine/Assets.h"
#include "engine/SceneObject.h"

namespace Qorv::ZIVIDA {

namespace {

struct CollectionFields {
    ReferencesContainerWumpe* container;
    void DeclareFields(Engine::FieldVisitor& v) { container->DeclareCollections(v); }
};

} // namespace

ReferenceCollection* ReferencesContainerWumpe::GetRefs(ReferenceType type) {
    if (type == ReferenceType::Locations) return locations.get();
    if (type == ReferenceType::Levels) return levels.get();
    return ReferencesContainerBase::GetRefs(type);
}

void ReferencesContainerWumpe::DeclareCollections(Engine::FieldVisitor& v) {
    DeclarePointerField(v, "resources", resources);
    DeclarePointerField(v, "strings", strings);
    DeclarePointerField(v, "bools", bools);
    DeclarePointerField(v, "longs", longs);
    DeclarePointerField(v, "locations", locations);
    DeclarePointerField(v, "levels", levels);
}

void ReferencesContainerWumpe::DeclareFields(Engine::FieldVisitor& v) {
    DeclareCollections(v);
    v.Field("designerFiles", designerFiles);
}

void ReferencesContainerWumpe::OnCreated() {
    ReferencesContainerBase::OnCreated();
    LoadFiles();
}

void ReferencesContainerWumpe::LoadFiles() {
    for (const std::string& path : designerFiles) {
        // A file that cannot be read, or a path that leaves the assets, is reported by the loader.
        std::optional<Engine::ValueDict> content = Engine::Assets::LoadJson(path);
        if (!content) continue;
        CollectionFields fields{this};
        const std::string objectPath = Owner() ? Owner()->Path() : std::string();
        Engine::ReadFields(fields, *content, Engine::FieldSource{path, objectPath, "ReferencesContainerWumpe"});
    }
    if (!locations) locations = std::make_shared<ReferenceLocations>();
    if (!levels) levels = std::make_shared<ReferenceLevels>();
    if (levels->List().empty()) {
        std::vector<std::shared_ptr<ReferenceLevel>> all;
        for (const auto& location : locations->List())
            if (location)
                for (const auto& level : location->Levels()) all.push_back(level);
        levels->SetList(std::move(all));
    }
}

} // namespace Qorv::ZIVIDA
