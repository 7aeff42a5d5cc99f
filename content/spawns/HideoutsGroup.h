#pragma once

#include "data/settings/Clamper.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Ref.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace Qorv {

/// Spawn points that share a cap: `setting.current` counts the props made for the group and
/// `setting.max` caps them. Designer fields: "name", "setting", "group".
class HideoutsGroup {
public:
    std::string name = "Team";
    Clamper setting{1.0f, 0.0f, 3.0f};
    int32_t group = 0;
    /// Filled at run time.
    std::vector<Engine::Ref<Engine::Object>> spawners;

    void DeclareFields(Engine::FieldVisitor& v);
    /// True (and one place used) while the count is below the cap.
    bool TrySpawn();
};

} // namespace Qorv
