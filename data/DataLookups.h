#pragma once

#include "core/files/ReferenceType.h"
#include "data/player/DataCollection.h"
#include "data/reference/IReferencesContainer.h"
#include "data/reference/ReferenceCollection.h"
#include "engine/Ref.h"

#include <string>

// Player data is reached through the profile service (StaticType::ProfileCommon, as IPayer),
// designer data through the designer-data container (StaticType::ReferencesContainer); both by
// collection kind and record id. Nothing holds them across frames but through a weak handle
// (CachedDatas).
namespace Qorv::ExtensionsBase {

/// The player collection of type from the profile service, or nullptr (silently when there is no
/// profile service).
DataCollection* FindDatas(ReferenceType type);
/// The designer collection of type from the container service, or nullptr (silently when there
/// is no container service).
ReferenceCollection* FindRefs(ReferenceType type);

namespace LookupDetail {
void LogMissingCollection(ReferenceType type);
} // namespace LookupDetail

/// The player collection of type as a T, or nullptr.
template <class T>
T* GetDatas(ReferenceType type) {
    return dynamic_cast<T*>(FindDatas(type));
}

/// The player collection of type as a T, kept in cache between calls: the cached collection
/// while it lives, else the lookup again (kept when found, so an absent one is asked for again at
/// the next call).
template <class T>
T* CachedDatas(Engine::Ref<T>& cache, ReferenceType type) {
    if (T* cached = cache.Get()) return cached;
    T* found = GetDatas<T>(type);
    cache.Reset(found);
    return found;
}

/// The player record of designer id `id` in the collection of type as a T, or nullptr. A missing
/// collection logs "Data collection of '{0}' is null".
template <class T>
T* GetData(ReferenceType type, const std::string& id) {
    DataCollection* collection = FindDatas(type);
    if (!collection) {
        LookupDetail::LogMissingCollection(type);
        return nullptr;
    }
    return collection->GetItem<T>(id);
}

/// The designer collection of type as a T, or nullptr.
template <class T>
T* GetRefs(ReferenceType type) {
    return dynamic_cast<T*>(FindRefs(type));
}

/// The designer record of that id in the collection of type as a T, or nullptr (without a line
/// when the collection is missing; the collection logs a missing id).
template <class T>
T* GetRef(ReferenceType type, const std::string& id) {
    ReferenceCollection* collection = FindRefs(type);
    if (!collection) return nullptr;
    return collection->GetRef<T>(id);
}

} // namespace Qorv::ExtensionsBase
