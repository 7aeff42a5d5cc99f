#include "action/units/bots/AIActionBase.h"

#include "action/units/bots/AI.h"
#include "engine/Time.h"

namespace Qorv::BOTS {

AIActionBase::AIActionBase(AI* owner) : owner(owner) {}

void AIActionBase::Begin() {
    begun = true;
    startTime = static_cast<float>(Engine::Time::Now());
}

void AIActionBase::Process() {
    if (!begun) Begin();
}

void AIActionBase::End() {
    // Marked first: the brain may drop its last hold on this action.
    ended = true;
    if (AI* brain = owner.Get()) brain->EndAction(this);
}

std::string AIActionBase::ToString() const { return "{Action::None}"; }

float AIActionBase::Elapsed() const { return static_cast<float>(Engine::Time::Now()) - startTime; }

} // namespace Qorv::BOTS
