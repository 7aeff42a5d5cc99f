/*
 * Finds the collections behind the header's typed templates: each lookup checks that its service
 * exists, fetches it by interface and requests one kind, giving nullptr where a step fails.
 */
#include "data/DataLookups.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IPayer.h"
#include "engine/Log.h"

namespace Qorv::ExtensionsBase {

DataCollection* FindDatas(ReferenceType type) {
    if (!Exists(StaticType::ProfileCommon)) return nullptr;
    IPayer* payer = Instance<IPayer>(StaticType::ProfileCommon);
    // Requested as the base type; GetDatas in the header casts it to the concrete collection.
    return payer ? payer->GetDatas<DataCollection>(type) : nullptr;
}

ReferenceCollection* FindRefs(ReferenceType type) {
    if (!Exists(StaticType::ReferencesContainer)) return nullptr;
    auto* container = Instance<IReferencesContainer>(StaticType::ReferencesContainer);
    return container ? container->GetRefs(type) : nullptr;
}

namespace LookupDetail {

void LogMissingCollection(ReferenceType type) {
    Engine::Log::Error(ExtensionMethods::Format("Data collection of '{0}' is null", type));
}

} // namespace LookupDetail

} // namespace Qorv::ExtensionsBase
