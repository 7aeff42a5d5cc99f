#pragma once

#if defined(QORV_DEVELOPMENT_BUILD)

#include "core/types/Cheat.h"
#include "engine/Fields.h"

#include <string>
#include <vector>

namespace Qorv {

/// A designer completion entry: for each value the line "<Command> <value>".
struct Hint {
    Qorv::Cheat cheat = Qorv::Cheat::None;
    std::vector<std::string> values;

    std::vector<std::string> List() const;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, cheat);
        QORV_FIELD(v, values);
    }
};

} // namespace Qorv

#endif
