/*
 * Keeps a particle system's clock: Play resets it, OnFrame advances it and may end it, and Time
 * maps it to the cycle.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void ParticleSystem::Play() {
    playing = true;
    elapsed = 0.0;
    playFrame = Engine::Time::FrameCount();
}

void ParticleSystem::Stop() {
    playing = false;
    elapsed = 0.0;
}

double ParticleSystem::Time() const {
    // A system that ended by itself keeps its elapsed time and goes on to read its duration.
    if (!playing && elapsed == 0.0) return 0.0;
    const double cycle = std::max(0.0, static_cast<double>(duration));
    if (!loop) return std::min(elapsed, cycle);
    // A looping system without a cycle length never moves on.
    if (cycle <= 0.0) return 0.0;
    // The epsilon makes a clock a rounding error short of the cycle's end read 0, not almost a
    // full cycle.
    const double inCycle = std::fmod(elapsed + TimeEpsilon, cycle) - TimeEpsilon;
    return std::max(0.0, inCycle);
}

void ParticleSystem::OnEnabled() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnFrame() {
    if (!playing || Engine::Time::FrameCount() == playFrame) return;
    elapsed += Engine::Time::DeltaTime();
    if (loop) return;
    const double lifetime = std::max(0.0, static_cast<double>(duration)) + std::max(0.0, static_cast<double>(startLifetime));
    if (elapsed + TimeEpsilon >= lifetime) playing = false;
}

} // namespace Engine
