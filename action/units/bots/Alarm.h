#pragma once

#include "action/units/bots/AIActionBase.h"

#include <string>

namespace Qorv::BOTS {

/// A kind without behaviour of its own: it never ends.
class Alarm : public AIActionBase {
public:
    using AIActionBase::AIActionBase;
    AIAction ActionType() const override { return AIAction::Alarm; }
    std::string ToString() const override { return "{Action::Alarm}"; }
};

} // namespace Qorv::BOTS
