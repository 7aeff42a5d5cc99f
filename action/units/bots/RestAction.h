/*
 * A timed pause between other actions, such as the stops of a patrol.
 */
#pragma once

#include "action/units/bots/AIActionBase.h"

#include <string>

namespace Qorv::BOTS {

/// Stands still for time seconds.
class RestAction : public AIActionBase {
public:
    RestAction(AI* owner, float time) : AIActionBase(owner), time(time) {}
    AIAction ActionType() const override { return AIAction::Rest; }
    void Process() override;
    std::string ToString() const override { return "{Action::Rest}"; }

    // Compared on each Process call, so a change during the rest counts.
    float time;
};

} // namespace Qorv::BOTS
