#pragma once

#include "action/units/bots/AIActionBase.h"

#include <string>

namespace Qorv::BOTS {

/// Waits time seconds, then asks the brain to find something to do (Search) until it does.
class SearchAction : public AIActionBase {
public:
    SearchAction(AI* owner, float time, bool enemy) : AIActionBase(owner), time(time), enemy(enemy) {}
    AIAction ActionType() const override { return AIAction::Search; }
    void Process() override;
    std::string ToString() const override { return "{Action::Search}"; }

    float time;
    bool enemy;
};

} // namespace Qorv::BOTS
