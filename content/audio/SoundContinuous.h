#pragma once

#include "content/audio/ISoundSettings.h"
#include "core/components/SceneBehaviourBase.h"
#include "data/settings/Clamper.h"
#include "engine/EnumNames.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSource.h"
#include "content/audio/SoundContinuousState.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Qorv {

class SoundSettingsContinuous;

/// What value drives a continuous sound.
QORV_ENUM(SoundContinuousType, int32_t, None = 0)

/// A continuous sound: its states by value range. Designer fields: "name", "type", "states",
/// "loop".
class SoundContinuous {
public:
    std::string name;
    SoundContinuousType type = SoundContinuousType::None;
    std::vector<SoundContinuousState> states;
    bool loop = false;

    SoundContinuousType Type() const { return type; }
    /// Switches each state on or off for the value (on: minimum < value <= maximum).
    void Check(float value, SoundSettingsContinuous& parent);

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, type);
        QORV_FIELD(v, states);
        QORV_FIELD(v, loop);
    }
};

} // namespace Qorv
