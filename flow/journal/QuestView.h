#pragma once

#include "engine/Fields.h"

#include <string>

namespace Qorv::QUESTS {

/// What a view shows of a quest. Designer fields: "name", "description", "icon" (texts).
struct QuestView {
    std::string name;
    std::string description;
    std::string icon;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, description);
        QORV_FIELD(v, icon);
    }
};

} // namespace Qorv::QUESTS
