#pragma once

#include "core/types/OptionType.h"
#include "data/settings/Clamper.h"
#include "engine/Fields.h"

#include <string>
#include <vector>

namespace Qorv {

/// Binds one volume option to mixer groups: the option's value (0..1) is written in decibels into
/// the exposed parameter named after the option ("MusicSound", "InterfaceSound", ...) on the mixer
/// of each listed group. Designer fields: "name" (a label), "parameter", "mixers" (group
/// references, "Audio/Main.mixer#Music"), "decibelsConstraint" (read so stored records load; the
/// floor is the mixer's own silence, so that 0 is silent and the level falls steadily to it).
class MixerSetting {
public:
    std::string name;
    OptionType parameter = OptionType::None;
    std::vector<std::string> mixers;
    Clamper decibelsConstraint{-40.0f, 0.0f, 0.0f};

    OptionType Parameter() const { return parameter; }
    const std::vector<std::string>& Mixers() const { return mixers; }

    /// The level of a volume: 10 × ln(value) dB, never below the mixer's silence (-80 dB, reached at
    /// e^-8); 0 and below are that silence. A value above 1 counts as 1: never above 0 dB.
    float Decibels(float value) const;
    /// Writes Decibels(value) into the parameter of every listed group's mixer. A value that is not
    /// a number is refused with a warning; a mixer that does not expose the parameter is reported.
    void Set(float value);

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, parameter);
        QORV_FIELD(v, mixers);
        QORV_FIELD(v, decibelsConstraint);
    }
};

} // namespace Qorv
