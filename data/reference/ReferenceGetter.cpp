/*
 * Resolves a type and an id to the player record, the designer record and the collections of that
 * type, and remembers what it finds for later calls.
 */
#include "data/reference/ReferenceGetter.h"

#include "data/DataLookups.h"

namespace Qorv {

ReferenceGetter::ReferenceGetter(Qorv::ReferenceType type, std::string id)
    : referenceType(static_cast<int32_t>(type)), referenceId(std::move(id)) {}

Data* ReferenceGetter::Data() {
    Qorv::Data* record = data.Get();
    if (!record) {
        record = ExtensionsBase::GetData<Qorv::Data>(ReferenceType(), referenceId);
        // Only a found record is cached. A miss is looked up again at the next call, so a record
        // created later is still picked up.
        if (record) data.Reset(record);
    }
    // This stands outside the lookup, so a cached record gets the flag too. Clearing debug does
    // not switch the record's flag off again.
    if (record && debug) record->DebugEnabled = true;
    return record;
}

ReferenceBase* ReferenceGetter::Reference() {
    if (ReferenceBase* cached = reference.Get()) return cached;
    ReferenceBase* found = ExtensionsBase::GetRef<ReferenceBase>(ReferenceType(), referenceId);
    if (found) reference.Reset(found);
    return found;
}

DataCollection* ReferenceGetter::DataCollectionOfType() {
    return ExtensionsBase::CachedDatas(dataCollection, ReferenceType());
}

ReferenceCollection* ReferenceGetter::ReferenceCollectionOfType() {
    if (ReferenceCollection* cached = referenceCollection.Get()) return cached;
    ReferenceCollection* found = ExtensionsBase::GetRefs<ReferenceCollection>(ReferenceType());
    if (found) referenceCollection.Reset(found);
    return found;
}

void ReferenceGetter::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, referenceType);
    QORV_FIELD(v, referenceId);
    QORV_FIELD(v, debug);
}

} // namespace Qorv
