#pragma once

#include "core/types/EffectTarget.h"
#include "engine/Fields.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Qorv {

/// One sound choice of a scene object: which event it answers, how often and how likely it plays,
/// and the ids it draws from without repeating its recent ones.
///
/// A play is accepted at most once per `offset` seconds of game time (a lost probability draw
/// counts as a play for this), then the id is drawn uniformly among the listed ids that are not
/// among the last `uniqueRandomElementsCount` - 1 drawn, and played through the sound service at
/// the position (a pooled source, given back automatically).
///
/// Designer fields: "name", "uniqueRandomElementsCount", "randomSounds", "target", "delay",
/// "offset", "probability".
class SoundPositioner {
public:
    std::string name;
    /// The length of the memory of recent ids; 1 or less: every draw is free.
    int32_t uniqueRandomElementsCount = 1;
    std::vector<int32_t> randomSounds;
    EffectTarget target = EffectTarget::None;
    /// Seconds before the sound plays.
    float delay = 0.0f;
    /// Shortest interval between two accepted plays, in seconds of game time.
    float offset = 0.25f;
    /// Chance to play, 0 to 1.
    float probability = 1.0f;
    /// Game time of the last accepted play.
    float lastTime = 0.0f;
    /// The recently drawn ids, oldest first.
    std::vector<int32_t> denySounds;

    float Delay() const { return delay; }
    EffectTarget Target() const { return target; }

    /// An empty text when the draw can always find an allowed id; otherwise why not (fewer distinct
    /// ids than the memory needs).
    std::string Unsatisfiable() const;
    /// Refuses the choice for good: it plays nothing.
    void Refuse() { refused = true; }
    bool Refused() const { return refused; }

    /// See the class. Nothing for a refused choice or an empty list.
    void Play(glm::vec3 position);
    /// The next id without a recent repeat (recorded in denySounds); none when no id is allowed.
    std::optional<int32_t> NextItem();

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, uniqueRandomElementsCount);
        QORV_FIELD(v, randomSounds);
        QORV_FIELD(v, target);
        QORV_FIELD(v, delay);
        QORV_FIELD(v, offset);
        QORV_FIELD(v, probability);
    }

private:
    bool refused = false;
};

} // namespace Qorv
