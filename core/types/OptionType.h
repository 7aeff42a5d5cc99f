#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// Player options. The names of the sound values are also the names of the audio mixer's exposed
/// volume parameters ("MusicSound", "CommonSound", ...).
QORV_ENUM(OptionType, int32_t, None = -1, Language = 0, Subtitles = 1, SpeechSound = 2,
          MusicSound = 3, CommonSound = 4, BattleSound = 5, Resolution = 6, Quality = 7, Gamma = 8,
          Contrast = 9, Brightness = 10, About = 11, FullScreen = 12, InterfaceSound = 13,
          MouseSensitivity = 14)

} // namespace Qorv
