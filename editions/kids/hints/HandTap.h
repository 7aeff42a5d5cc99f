#pragma once

#include <array>

namespace Qorv::ZIVIDA {

/// One step of the hint hand: the hand's scale tweens to `scale` over `seconds`, then the hand
/// rests `rest` seconds more.
struct HandStep {
    float scale;
    float seconds;
    float rest;
};

/// The hand's tap once it has pressed down (to 0.8): it lifts to 0.9 and rests, then presses twice
/// quickly (0.8, 0.85) and rests. The level select and the levels' hints tap alike.
inline std::array<HandStep, 3> HandTap(float press, float idle) {
    return {{{0.9f, press, idle}, {0.8f, press * 0.5f, 0.0f}, {0.85f, press * 0.5f, idle}}};
}

} // namespace Qorv::ZIVIDA
