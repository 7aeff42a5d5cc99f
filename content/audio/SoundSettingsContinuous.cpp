/*
 * Remembers the last value of each type and passes only changes on to the sounds of that type, so
 * repeated calls cost little. The same number under another type still goes through.
 */
#include "content/audio/SoundSettingsContinuous.h"

namespace Qorv {

std::string SoundSettingsContinuous::Description() const {
    return "[SoundSettingsContinuous] " + (Owner() ? Owner()->Name() : std::string());
}

void SoundSettingsContinuous::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void SoundSettingsContinuous::Play(float value, SoundContinuousType type) {
    auto known = values.find(type);
    if (known != values.end() && known->second == value) return;
    values[type] = value;
    for (SoundContinuous& sound : sounds)
        if (sound.Type() == type) sound.Check(value, *this);
}

} // namespace Qorv
