#pragma once

#include "data/reference/ReferenceCollection.h"
#include "data/reference/ReferenceResource.h"

#include <string>
#include <vector>

namespace Qorv {

/// The designer resources (ReferenceType::Resources), with the resource ids a resource panel shows
/// by default and in shops. Designer fields after the base's: "defaultFilter", "filterShops".
class ReferenceResources : public ReferenceCollectionOf<ReferenceResource> {
public:
    const std::vector<std::string>& DefaultFilter() const { return defaultFilter; }
    const std::vector<std::string>& FilterShops() const { return filterShops; }

    void DeclareFields(Engine::FieldVisitor& v) {
        ReferenceCollectionOf<ReferenceResource>::DeclareFields(v);
        QORV_FIELD(v, defaultFilter);
        QORV_FIELD(v, filterShops);
    }

protected:
    std::vector<std::string> defaultFilter;
    std::vector<std::string> filterShops;
};

} // namespace Qorv
