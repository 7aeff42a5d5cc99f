/*
 * Forwards time reads to the TimeState of whichever world is current at the moment of the call.
 * Without a world the reads come from a default-constructed state and setting the scale does
 * nothing, so callers need no check of their own.
 */
#include "engine/Time.h"

#include "engine/World.h"

namespace Engine {

namespace {

const TimeState& CurrentTime() {
    static const TimeState none{};
    const World* world = World::Current();
    return world ? world->GetTime() : none;
}

} // namespace

double Time::Now() { return CurrentTime().time; }
double Time::UnscaledNow() { return CurrentTime().unscaledTime; }
double Time::DeltaTime() { return CurrentTime().deltaTime; }
double Time::UnscaledDeltaTime() { return CurrentTime().unscaledDeltaTime; }
double Time::TimeScale() { return CurrentTime().timeScale; }
int64_t Time::FrameCount() { return CurrentTime().frameCount; }

void Time::SetTimeScale(double scale) {
    if (World* world = World::Current()) world->SetTimeScale(scale);
}

} // namespace Engine
