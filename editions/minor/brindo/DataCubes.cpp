/*
 * Picks the kind to build with by walking the records in order. A used record without a designer
 * kind ends the search with null.
 */
#include "editions/minor/brindo/DataCubes.h"

#include "editions/minor/brindo/ReferenceCube.h"

namespace Qorv::BRINDO {

ReferenceCube* DataCubes::Current() const {
    const ItemList& list = Items();
    if (list.empty()) return nullptr;
    for (const auto& item : list) {
        auto* record = dynamic_cast<DataCube*>(item.get());
        if (record && record->Used()) return record->Cube();
    }
    auto* first = dynamic_cast<DataCube*>(list.front().get());
    return first ? first->Cube() : nullptr;
}

} // namespace Qorv::BRINDO
