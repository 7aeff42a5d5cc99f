/*
 * Adds up the length of an object's movement frame by frame and reports the growth at fixed
 * intervals. OnStarted takes the first position and launches Sending, OnFrame extends the total,
 * and Sending compares it with the total it noted last. The two sides share only that running
 * total.
 */
#include "action/match/DistanceCalculator.h"

#include "core/bus/StatisticUpdateMessage.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/StatisticParameter.h"
#include "engine/SceneObject.h"

#include <cmath>

namespace Qorv {

std::string DistanceCalculator::Description() const {
    return "[DistanceCalculator] " + (Owner() ? Owner()->Name() : std::string());
}

float DistanceCalculator::Distance() const { return static_cast<float>(travelled); }

void DistanceCalculator::OnStarted() {
    if (IStatic* statistics = ExtensionsBase::Instance(Qorv::StaticType::Statistics)) AddSubscriber(statistics);
    last = Owner()->Position();
    started = true;
    // A period of 0 or less would resend within one frame; the designer's second is the floor.
    StartRoutine(Sending(Engine::Ref<DistanceCalculator>(this), timer > 0.0f ? timer : 1.0f));
}

void DistanceCalculator::OnFrame() {
    // Before the start position is taken, last is still the origin, and a step measured from there
    // would be false distance.
    if (!started) return;
    const glm::vec3 now = Owner()->Position();
    const glm::vec3 step = now - last;
    // Summed in double so that small steps still count once the total is large.
    travelled += static_cast<double>(glm::length(step));
    last = now;
}

Engine::Routine DistanceCalculator::Sending(Engine::Ref<DistanceCalculator> self, float seconds) {
    float noted = self->Distance();
    for (;;) {
        co_await Engine::WaitSeconds{seconds};
        // The object may be gone after the wait, so the reference is looked up again on each
        // round.
        DistanceCalculator* calculator = self.Get();
        if (!calculator) co_return;
        const float now = calculator->Distance();
        const float growth = now - noted;
        if (growth > 0.1f)
            calculator->Event(Qorv::Message::StatisticUpdate,
                              StatisticUpdateMessage{StatisticParameter::Distance, growth, true}.Parameters());
        // Noted even when nothing was sent, so small growth is dropped, not carried over: two
        // periods of 0.08 each report nothing.
        noted = now;
    }
}

} // namespace Qorv
