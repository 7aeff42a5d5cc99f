/*
 * Gives the sorting panels their common start-up checks and their teardown. CheckSetAsset loads
 * the item template, compares the set sizes and then matches the items' kinds against the drop
 * spaces, stopping at the first failure. The kinds are matched against droppableObjects, so the
 * spaces must be in place before the checks run. HasContainer comes last and marks the level as
 * started.
 */
#include "editions/kids/levels/SortingLevelBase.h"

#include "content/ObjectTemplate.h"
#include "core/bus/MessageParameters.h"
#include "core/contracts/IResourcesLoader.h"
#include "editions/kids/KidsAssets.h"
#include "editions/kids/LevelObjectBase.h"
#include "editions/kids/drag/ItemsPluralSet.h"
#include "editions/kids/drag/ItemsSet.h"
#include "editions/kids/levels/ReadLevelAsset.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "ui/tweens/TweenExtensions.h"

#include <map>

namespace Qorv::ZIVIDA {

// ---- shared ----

std::string SortingLevelBase::Who() const {
    std::string who = "[";
    who += ToString(LvlType());
    who += "] ";
    who += Name();
    return who;
}

void SortingLevelBase::BindSpaces() {
    for (const auto& space : droppableObjects)
        if (UI::ItemDroppableSpace* s = space.Get()) s->SetLevel(this);
}

bool SortingLevelBase::LoadTemplate(const std::string& path, const std::string& file) {
    IResourcesLoader* loader = ResourcesLoader();
    // No loader, a path that fails IsInsideAssets and a failed load all end as null and share one
    // error line.
    ObjectTemplate* found = loader && IsInsideAssets(path, Who()) ? loader->Load<ObjectTemplate>(path) : nullptr;
    // Reset runs on failure too, so a template from an earlier load does not stay in use.
    itemTemplate.Reset(found);
    if (!found)
        Engine::Log::Error(Who() + ": " + file + ": no item template at \"" + path + "\"; the level does not start", this);
    return found != nullptr;
}

template <class Item>
bool SortingLevelBase::CheckKinds(const std::vector<Item>& records, const std::string& field, const std::string& file) {
    // Only the kind is matched, not the number of items: two items of one kind both pass on a
    // single space, and an empty list passes as well.
    for (size_t i = 0; i < records.size(); ++i) {
        bool taken = false;
        for (const auto& space : droppableObjects)
            if (UI::ItemDroppableSpace* s = space.Get(); s && s->ObjectType() == records[i].type) taken = true;
        if (!taken) {
            Engine::Log::Error(Who() + ": " + file + ": " + field + "[" + std::to_string(i) + "] is of kind " +
                                   ToString(records[i].type) + ", which no drop space takes; the level does not start",
                               this);
            return false;
        }
    }
    return true;
}

template <class Set>
bool SortingLevelBase::CheckSetAsset(const std::string& templatePath, const std::vector<Set>& sets, const std::string& file) {
    // itemTemplate may be set even when this returns false, as the sets are checked after the
    // load; go by the result, not by ItemTemplate().
    if (!LoadTemplate(templatePath, file) || !CheckSets(sets, file, Who())) return false;
    // The set's index goes into the field name, so an error points at one record, such as
    // "sets[1].items[2]".
    for (size_t i = 0; i < sets.size(); ++i)
        if (!CheckKinds(sets[i].items, "sets[" + std::to_string(i) + "].items", file)) return false;
    return true;
}

// The kinds of sets and items the sorting levels read from their assets.
template bool SortingLevelBase::CheckSetAsset<ItemsSet>(const std::string&, const std::vector<ItemsSet>&,
                                                         const std::string&);
template bool SortingLevelBase::CheckSetAsset<ItemsPluralSet>(const std::string&,
                                                               const std::vector<ItemsPluralSet>&,
                                                               const std::string&);
template bool SortingLevelBase::CheckKinds<TypedItem>(const std::vector<TypedItem>&, const std::string&,
                                                       const std::string&);

bool SortingLevelBase::HasContainer(const void* container) {
    if (!container) {
        Engine::Log::Error(Who() + ": no item container; the level does not start", this);
        return false;
    }
    // Set without looking at the asset, so call this after the asset checks; otherwise Started()
    // is true for a level whose asset failed.
    started = true;
    return true;
}

void SortingLevelBase::DestroySelf() {
    for (const auto& draggable : items)
        if (UI::ItemDraggable* d = draggable.Get()) d->DestroySelf();
    // Emptied so that a second call finds no draggables to destroy.
    items.clear();
    ItemLevel::DestroySelf();
}

// ---- colour sorting ----

// ---- size sorting ----

// ---- shape and type sorting ----

// ---- amount sorting ----

// ---- colouring ----

} // namespace Qorv::ZIVIDA
