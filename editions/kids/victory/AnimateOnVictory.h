#pragma once

#include "core/bus/ISubscriber.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"

#include <string>
#include <vector>

namespace Qorv::ZIVIDA {

/// Starts animations on Message::Victory wherever the designer puts it: every animator gets the
/// trigger triggerName and then the bool boolName set to true (an empty name: that step is left
/// out).
///
/// Designer fields: "animators", "triggerName", "boolName".
class AnimateOnVictory : public Engine::Behaviour, public ISubscriber {
public:
    std::vector<Engine::Ref<Engine::Animator>> animators;
    std::string triggerName;
    std::string boolName;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, animators);
        QORV_FIELD(v, triggerName);
        QORV_FIELD(v, boolName);
    }

    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    void OnVictory();

protected:
    void OnStarted() override;
    void OnDestroyed() override;
};

} // namespace Qorv::ZIVIDA
