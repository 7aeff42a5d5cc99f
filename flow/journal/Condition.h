#pragma once

#include "engine/Fields.h"

#include <cstdint>

namespace Qorv::QUESTS {

/// The kinds of a quest condition: none are defined yet.
enum class ConditionType : int32_t {};

/// A condition of a quest: none are defined yet.
struct Condition {
    void DeclareFields(Engine::FieldVisitor& v) { (void)v; }
};

} // namespace Qorv::QUESTS
