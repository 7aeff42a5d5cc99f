/*
 * Holds the edition's designer collections and hands them out by type. On creation LoadFiles reads
 * the listed files and then fills the gaps, after which GetRefs has a collection for each of the
 * six types it handles itself.
 */
#include "editions/minor/tower/ReferencesContainerZindle.h"

#include "data/reference/DesignerPointer.h"

namespace Qorv {

namespace {
template <class T>
void MakeIfAbsent(std::shared_ptr<T>& field) {
    if (!field) field = std::make_shared<T>();
}
} // namespace

ReferenceCollection* ReferencesContainerZindle::GetRefs(ReferenceType type) {
    // Until LoadFiles has run, a collection that was not supplied is returned as null.
    switch (type) {
    case ReferenceType::RewardsCounter: return counterRewards.get();
    case ReferenceType::Units: return units.get();
    case ReferenceType::Actions: return advertisements.get();
    case ReferenceType::Roulettes: return roulettes.get();
    case ReferenceType::Seasons: return seasons.get();
    case ReferenceType::Towers: return towers.get();
    default: return ReferencesContainerBase::GetRefs(type);
    }
}

void ReferencesContainerZindle::DeclareCollections(Engine::FieldVisitor& v) {
    ReferencesContainerBase::DeclareCollections(v);
    DeclarePointerField(v, "units", units);
    DeclarePointerField(v, "roulettes", roulettes);
    DeclarePointerField(v, "advertisements", advertisements);
    DeclarePointerField(v, "seasons", seasons);
    DeclarePointerField(v, "counterRewards", counterRewards);
    DeclarePointerField(v, "towers", towers);
}

void ReferencesContainerZindle::DeclareFields(Engine::FieldVisitor& v) {
    DeclareCollections(v);
    // Declared here and not in DeclareCollections, so a visit through DeclareCollections alone
    // leaves the file list untouched.
    QORV_FIELD(v, designerFiles);
}

void ReferencesContainerZindle::OnCreated() {
    ReferencesContainerBase::OnCreated();
    LoadFiles();
}

void ReferencesContainerZindle::LoadFiles() {
    for (const std::string& path : designerFiles) ReadDesignerFile(path, "ReferencesContainerZindle");
    // Runs after the files are read, so a collection already supplied is kept and only a null one
    // becomes empty.
    MakeIfAbsent(units);
    MakeIfAbsent(roulettes);
    MakeIfAbsent(advertisements);
    MakeIfAbsent(seasons);
    MakeIfAbsent(counterRewards);
    MakeIfAbsent(towers);
}

} // namespace Qorv
