#pragma once

#include "engine/Fields.h"
#include "flow/journal/QuestType.h"

#include <string>
#include <vector>

namespace Qorv::QUESTS {

/// What a quest asks for. Designer fields: "questType" (None), "targets" (names; carried, not
/// read).
struct QuestData {
    QuestType type = QuestType::None;
    std::vector<std::string> targets;

    void DeclareFields(Engine::FieldVisitor& v) {
        v.Field("questType", type);
        QORV_FIELD(v, targets);
    }
};

} // namespace Qorv::QUESTS
