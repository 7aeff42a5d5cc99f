#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "core/bus/SubscriberSender.h"
#include "engine/Fields.h"
#include "engine/Routine.h"

#include <glm/glm.hpp>

namespace Qorv {

/// Measures how far its unit moves and feeds it to the statistics service. Every frame it adds the
/// length of the step since the last frame to Distance (a sum of squared steps under one root would
/// shrink with the frame rate and not be a distance). Every "timer" seconds (default 1) it sends StatisticUpdate [Distance, the growth since
/// the last period, true] to its subscribers (the statistics service, subscribed at its start) when
/// the growth is above 0.1; a smaller growth is never reported.
class DistanceCalculator : public SceneBehaviourBase, public SubscriberSender, public virtual ISubscriber {
public:
    float timer = 1.0f;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, timer); }

    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message, const MessageParameters&) override {}

    float Distance() const;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    static Engine::Routine Sending(Engine::Ref<DistanceCalculator> self, float seconds);

    glm::vec3 last{0.0f};
    double travelled = 0.0;
    bool started = false;
};

} // namespace Qorv
