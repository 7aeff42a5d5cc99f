#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace Engine {

/// A particle emitter. Headless it runs only its clock: Play starts it (again from 0 when it is
/// already playing), Stop ends it at once, and a system that does not loop stops playing by itself
/// once it has emitted for `duration` and its last particles have lived `startLifetime` more. The
/// clock advances on scaled time, only while the object is active, from the frame after Play on.
/// With play on awake the system plays whenever its object becomes active (again after a stay in
/// an inactive pool). The emission settings are designer data kept for the window build's drawing.
///
/// Designer fields: duration, loop, playOnAwake, startLifetime, startSpeed, startSize, startColor,
/// emissionRate, maxParticles.
class ParticleSystem : public Behaviour {
public:
    /// Starts the system from the beginning (a playing one restarts).
    void Play();
    /// Stops it at once; its clock goes back to 0.
    void Stop();
    /// True from Play until Stop, or, without loop, until duration + start lifetime have passed.
    bool IsPlaying() const { return playing; }
    /// Seconds into the current cycle: wraps at the duration while it loops; without loop it counts
    /// up to the duration and stays there. 0 when stopped.
    double Time() const;

    /// Seconds one cycle of emission lasts (negative counts as 0).
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    /// Starts a new cycle at the end of each one until stopped.
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    /// Plays whenever its object becomes active.
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    /// Seconds a particle lives (negative counts as 0).
    float StartLifetime() const { return startLifetime; }
    void SetStartLifetime(float value) { startLifetime = value; }
    /// Speed of a new particle, units a second.
    float StartSpeed() const { return startSpeed; }
    void SetStartSpeed(float value) { startSpeed = value; }
    /// Size of a new particle, in units.
    float StartSize() const { return startSize; }
    void SetStartSize(float value) { startSize = value; }
    /// Colour of a new particle: red, green, blue, alpha in [0, 1].
    glm::vec4 StartColor() const { return startColor; }
    void SetStartColor(glm::vec4 value) { startColor = value; }
    /// Particles emitted a second.
    float EmissionRate() const { return emissionRate; }
    void SetEmissionRate(float value) { emissionRate = value; }
    /// Most particles alive at once.
    int32_t MaxParticles() const { return maxParticles; }
    void SetMaxParticles(int32_t value) { maxParticles = value; }

    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, duration);
        QORV_FIELD(v, loop);
        QORV_FIELD(v, playOnAwake);
        QORV_FIELD(v, startLifetime);
        QORV_FIELD(v, startSpeed);
        QORV_FIELD(v, startSize);
        QORV_FIELD(v, startColor);
        QORV_FIELD(v, emissionRate);
        QORV_FIELD(v, maxParticles);
    }

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    glm::vec4 startColor{1.0f};
    float emissionRate = 10.0f;
    int32_t maxParticles = 1000;

    bool playing = false;
    // Scaled seconds played since the last Play.
    double elapsed = 0.0;
    // Frame of the last Play: that frame's time is not counted.
    int64_t playFrame = -1;
};

} // namespace Engine
