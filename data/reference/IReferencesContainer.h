#pragma once

#include "core/files/ReferenceType.h"
#include "data/reference/ReferenceCollection.h"

namespace Qorv {

/// The designer-data container service: the designer collection of a kind.
class IReferencesContainer {
public:
    virtual ~IReferencesContainer() = default;

    /// The designer collection of type, or nullptr.
    virtual ReferenceCollection* GetRefs(ReferenceType type) = 0;
    /// The designer collection of type as a T, or nullptr when there is none or it is not a T.
    /// (An implementer that overrides GetRefs brings this one back with
    /// `using IReferencesContainer::GetRefs;`.)
    template <class T>
    T* GetRefs(ReferenceType type) {
        return dynamic_cast<T*>(GetRefs(type));
    }
};

} // namespace Qorv
