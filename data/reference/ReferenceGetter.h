#pragma once

#include "core/files/ReferenceType.h"
#include "data/player/Data.h"
#include "data/player/DataCollection.h"
#include "data/reference/ReferenceBase.h"
#include "data/reference/ReferenceCollection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// A designer-set pointer to one designer record and its player record, with cached lookups.
/// Designer fields: "referenceType" (the ReferenceType number), "referenceId", "debug".
class ReferenceGetter {
public:
    ReferenceGetter() = default;
    ReferenceGetter(Qorv::ReferenceType type, std::string id);

    Qorv::ReferenceType ReferenceType() const { return static_cast<Qorv::ReferenceType>(referenceType); }
    const std::string& ReferenceId() const { return referenceId; }

    /// The player record (cached once found). With debug set, each read switches the record's
    /// DebugEnabled on.
    Qorv::Data* Data();
    /// The designer record (cached once found).
    ReferenceBase* Reference();
    template <class T>
    T* GetData() {
        return dynamic_cast<T*>(Data());
    }
    template <class T>
    T* GetRef() {
        return dynamic_cast<T*>(Reference());
    }
    /// The player collection of the kind (cached once found) as a T.
    template <class T>
    T* GetDatas() {
        return dynamic_cast<T*>(DataCollectionOfType());
    }
    /// The designer collection of the kind (cached once found) as a T.
    template <class T>
    T* GetRefs() {
        return dynamic_cast<T*>(ReferenceCollectionOfType());
    }

    void DeclareFields(Engine::FieldVisitor& v);

    /// ReferenceType number, as designer data holds it.
    int32_t referenceType = 0;
    std::string referenceId;
    bool debug = false;

private:
    DataCollection* DataCollectionOfType();
    ReferenceCollection* ReferenceCollectionOfType();

    Engine::Ref<Qorv::Data> data;
    Engine::Ref<ReferenceBase> reference;
    Engine::Ref<DataCollection> dataCollection;
    Engine::Ref<ReferenceCollection> referenceCollection;
};

} // namespace Qorv
