#pragma once

#include "core/types/EffectTarget.h"
#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Qorv {

/// A row of a per-object effect table: what happens (the target), the effect id and where it
/// plays (the points; by default the object of the table).
/// Designer fields: "name", "id", "points", "setParent", "target".
class EffectSetting {
public:
    std::string name;
    int32_t id = -1;
    /// Where the effect plays; destroyed points are skipped.
    std::vector<Engine::Ref<Engine::SceneObject>> points;
    /// The effect becomes a child of the point it plays at.
    bool setParent = false;
    EffectTarget target = EffectTarget::Shot;

    EffectSetting() = default;
    EffectSetting(EffectTarget target, int32_t effectId, std::vector<Engine::Ref<Engine::SceneObject>> points)
        : id(effectId), points(std::move(points)), target(target) {}

    int32_t Id() const { return id; }
    void SetId(int32_t value) { id = value; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& Points() const { return points; }
    EffectTarget Target() const { return target; }

    /// Makes the object the only point when the row has none.
    void Init(Engine::SceneObject* transform);
    /// Plays the row's effect at a world position and rotation through the effects service; nullptr
    /// without the service or when nothing was made.
    Engine::SceneObject* Play(glm::vec3 point, glm::quat rotation) const;
    /// Sets the effect id.
    void SetEfect(int32_t effectId) { id = effectId; }
    /// Plays for a request: at the request's object when it carries one, else at every point in
    /// order.
    void Play(const MessageParameters& parameters) const;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, id);
        QORV_FIELD(v, points);
        QORV_FIELD(v, setParent);
        QORV_FIELD(v, target);
    }
};

} // namespace Qorv
