/*
 * Answers lookups of designer data by kind and fills the collections behind them. The fields are
 * declared to a visitor under fixed names, the base's collections first, and creation then reads
 * the listed designer files. GetRefs later hands out plain pointers, while the shared pointers in
 * the container keep ownership.
 */
#include "editions/followers/ReferencesContainerMabbex.h"

#include "data/reference/DesignerPointer.h"

namespace Qorv::MABBEX {

ReferenceCollection* ReferencesContainerMabbex::GetRefs(ReferenceType type) {
    switch (type) {
    case ReferenceType::Units: return units.get();
    case ReferenceType::Ranks: return ranks.get();
    case ReferenceType::Quests: return quests.get();
    case ReferenceType::RewardsPlace: return rewardsPlace.get();
    case ReferenceType::Rewards: return rewards.get();
    // The kind and the field differ in name: a request for Actions is answered from
    // advertisements.
    case ReferenceType::Actions: return advertisements.get();
    case ReferenceType::RewardsCounter: return rewardsCounter.get();
    case ReferenceType::Tops: return tops.get();
    case ReferenceType::Effects: return effects.get();
    default: return ReferencesContainerBase::GetRefs(type);
    }
}

void ReferencesContainerMabbex::DeclareCollections(Engine::FieldVisitor& v) {
    ReferencesContainerBase::DeclareCollections(v);
    DeclarePointerField(v, "units", units);
    DeclarePointerField(v, "ranks", ranks);
    DeclarePointerField(v, "quests", quests);
    DeclarePointerField(v, "rewardsPlace", rewardsPlace);
    DeclarePointerField(v, "rewards", rewards);
    DeclarePointerField(v, "advertisements", advertisements);
    DeclarePointerField(v, "rewardsCounter", rewardsCounter);
    DeclarePointerField(v, "tops", tops);
    DeclarePointerField(v, "effects", effects);
}

void ReferencesContainerMabbex::DeclareFields(Engine::FieldVisitor& v) {
    DeclareCollections(v);
    QORV_FIELD(v, designerFiles);
}

void ReferencesContainerMabbex::OnCreated() {
    // The base finishes its own creation before any designer file is read.
    ReferencesContainerBase::OnCreated();
    LoadFiles();
}

void ReferencesContainerMabbex::LoadFiles() {
    // Files are read in list order; an empty list reads nothing.
    for (const std::string& path : designerFiles) ReadDesignerFile(path, "ReferencesContainerMabbex");
}

} // namespace Qorv::MABBEX
