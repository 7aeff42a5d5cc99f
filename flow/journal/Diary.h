#pragma once

#include "engine/Fields.h"
#include "flow/journal/IDiary.h"

#include <cstdint>
#include <vector>

namespace Qorv::QUESTS {

/// The diary: the ids available, current and completed, each in the order they came.
class Diary : public IDiary {
public:
    std::vector<int32_t> quests;
    std::vector<int32_t> current;
    std::vector<int32_t> completed;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, quests);
        QORV_FIELD(v, current);
        QORV_FIELD(v, completed);
    }

    void Switch(int32_t id) override;
    void Complete(int32_t id) override;
};

} // namespace Qorv::QUESTS
