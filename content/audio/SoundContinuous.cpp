/*
 * Passes a value to each state of one continuous sound. With ranges 0 to 10 and 10 to 20, a value
 * of 10 turns on the first state only, so neighbouring ranges do not overlap.
 */
#include "content/audio/SoundContinuous.h"
#include "content/audio/SoundContinuousState.h"
#include "content/audio/SoundSettingsContinuous.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ISounds.h"
#include "core/bus/MessageParameters.h"
#include "core/utilities/ObjectUtilities.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

#include <algorithm>

namespace Qorv {

using Engine::Audio::AudioSource;

void SoundContinuous::Check(float value, SoundSettingsContinuous& parent) {
    for (SoundContinuousState& state : states)
        state.Play(value > state.Value().min && value <= state.Value().max, parent, loop);
}

} // namespace Qorv
