/*
 * Keeps one collection of designer data per reference type and fills the collections from the
 * scene, then from asset files. LoadFiles reads the field-form files first and the JSON files
 * second, so JSON records land in collections that may already hold data. Lookup through GetRefs
 * never creates anything, while the JSON path goes through MakeCollection, which does. A new kind
 * has to be added to GetRefs, MakeCollection and DeclareCollections alike, since each has its own
 * list.
 */
#include "editions/idle_merge/ReferencesContainerTessarks.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/files/JsonConversion.h"
#include "data/reference/DesignerPointer.h"
#include "engine/Assets.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace Qorv {

using ExtensionMethods::Format;

namespace {

// Takes the field by reference so that the new object stays owned by the container; the raw
// pointer returned is borrowed from it. A collection already there is kept, which lets several
// files add to the same one.
template <class T>
ReferenceCollection* Made(std::shared_ptr<T>& field) {
    if (!field) field = std::make_shared<T>();
    return field.get();
}

} // namespace

// An empty edition field gives nullptr straight away and does not fall through to the base, which
// is asked just for kinds without a case here.
ReferenceCollection* ReferencesContainerTessarks::GetRefs(ReferenceType type) {
    switch (type) {
    case ReferenceType::Tops: return tops.get();
    case ReferenceType::Members: return members.get();
    case ReferenceType::Tutorials: return tutorials.get();
    case ReferenceType::Features: return features.get();
    case ReferenceType::Units: return units.get();
    case ReferenceType::Slots: return slots.get();
    case ReferenceType::Ranks: return ranks.get();
    case ReferenceType::LevelSettings: return settingsUnitLevels.get();
    case ReferenceType::PermatentBonuses: return permanentBonuses.get();
    case ReferenceType::TimeBonuses: return timeBonuses.get();
    case ReferenceType::RandomBonuses: return randomBonuses.get();
    case ReferenceType::Actions: return actions.get();
    case ReferenceType::TimeWarps: return timeWarps.get();
    case ReferenceType::Roulettes: return roulettes.get();
    case ReferenceType::Quests: return quests.get();
    case ReferenceType::RewardsCounter: return rewardsCounter.get();
    default: return ReferencesContainerBase::GetRefs(type);
    }
}

// Unlike GetRefs, this also names the base's four shared kinds, because a JSON file may be the
// first to supply them and their fields may still be empty.
ReferenceCollection* ReferencesContainerTessarks::MakeCollection(ReferenceType type) {
    switch (type) {
    case ReferenceType::Resources: return Made(resources);
    case ReferenceType::Strings: return Made(strings);
    case ReferenceType::Bools: return Made(bools);
    case ReferenceType::Longs: return Made(longs);
    case ReferenceType::Tops: return Made(tops);
    case ReferenceType::Members: return Made(members);
    case ReferenceType::Tutorials: return Made(tutorials);
    case ReferenceType::Features: return Made(features);
    case ReferenceType::Units: return Made(units);
    case ReferenceType::Slots: return Made(slots);
    case ReferenceType::Ranks: return Made(ranks);
    case ReferenceType::LevelSettings: return Made(settingsUnitLevels);
    case ReferenceType::PermatentBonuses: return Made(permanentBonuses);
    case ReferenceType::TimeBonuses: return Made(timeBonuses);
    case ReferenceType::RandomBonuses: return Made(randomBonuses);
    case ReferenceType::Actions: return Made(actions);
    case ReferenceType::TimeWarps: return Made(timeWarps);
    case ReferenceType::Roulettes: return Made(roulettes);
    case ReferenceType::Quests: return Made(quests);
    case ReferenceType::RewardsCounter: return Made(rewardsCounter);
    default: return nullptr;
    }
}

void ReferencesContainerTessarks::OnCreated() {
    ReferencesContainerBase::OnCreated();
    LoadFiles();
}

void ReferencesContainerTessarks::LoadFiles() {
    // A later file is read over an earlier one, so the order of the list matters.
    for (const std::string& path : designerFiles) ReadDesignerFile(path, "ReferencesContainerTessarks");
    for (const std::string& path : jsonFiles) ReadJsonFile(path);
}

void ReferencesContainerTessarks::ReadJsonFile(const std::string& path) {
    std::optional<Engine::ValueDict> content = Engine::Assets::LoadJson(path);
    if (!content) return;
    const Engine::Value* typeValue = content->Find("type");
    const int64_t* number = typeValue ? typeValue->AsLong() : nullptr;
    // The range is tested before the cast: 4294967297 cut to 32 bits would become 1 and could pass
    // for another kind. A missing or non-integer "type" stops here as well.
    if (!number || *number < std::numeric_limits<int32_t>::min() || *number > std::numeric_limits<int32_t>::max() ||
        !Engine::EnumNames<ReferenceType>::IsDefined(static_cast<ReferenceType>(*number))) {
        Engine::Log::Error(Format("{0}: designer file '{1}' names no collection type under \"type\"", Description(), path),
                           this);
        return;
    }
    const auto type = static_cast<ReferenceType>(*number);
    // The collection is made before its records are read, so a file without records still leaves
    // an empty collection in place of nullptr.
    ReferenceCollection* collection = MakeCollection(type);
    if (!collection) {
        Engine::Log::Error(
            Format("{0}: designer file '{1}' holds '{2}', which this container does not keep", Description(), path, type),
            this);
        return;
    }
    // Lines about its records name the file and the record; keys no reader knows are warned about.
    const JsonHelper::ReadScope scope(path, true);
    // The scope above has to be a named object that lives through this call; a temporary would end
    // before the first record was read.
    collection->Deserealize(&*content);
}

// The file lists are left out on purpose of what this declares: reading a designer file through it
// cannot change the vector LoadFiles is looping over.
void ReferencesContainerTessarks::DeclareCollections(Engine::FieldVisitor& v) {
    ReferencesContainerBase::DeclareCollections(v);
    DeclarePointerField(v, "units", units);
    DeclarePointerField(v, "slots", slots);
    DeclarePointerField(v, "ranks", ranks);
    DeclarePointerField(v, "settingsUnitLevels", settingsUnitLevels);
    DeclarePointerField(v, "permanentBonuses", permanentBonuses);
    DeclarePointerField(v, "timeBonuses", timeBonuses);
    DeclarePointerField(v, "randomBonuses", randomBonuses);
    DeclarePointerField(v, "actions", actions);
    DeclarePointerField(v, "timeWarps", timeWarps);
    DeclarePointerField(v, "roulettes", roulettes);
    DeclarePointerField(v, "quests", quests);
    DeclarePointerField(v, "tops", tops);
    DeclarePointerField(v, "members", members);
    DeclarePointerField(v, "tutorials", tutorials);
    DeclarePointerField(v, "features", features);
    DeclarePointerField(v, "rewardsCounter", rewardsCounter);
}

// The scene's form is the collections plus the two file lists.
void ReferencesContainerTessarks::DeclareFields(Engine::FieldVisitor& v) {
    DeclareCollections(v);
    QORV_FIELD(v, designerFiles);
    QORV_FIELD(v, jsonFiles);
}

} // namespace Qorv
