#pragma once

#include "engine/Fields.h"

#include <string>
#include <vector>

namespace Qorv {

/// A designer record of the areas a team's bots may walk. Carried by the mesh service; path queries
/// search every area.
struct NavigationMaskSettings {
    std::string name;
    int team = 0;
    std::vector<std::string> mask;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, team);
        QORV_FIELD(v, mask);
    }
};

} // namespace Qorv
