#pragma once

#include "action/units/bots/AIActionBase.h"

#include <string>

namespace Qorv::BOTS {

/// A kind without behaviour of its own: it never ends.
class Attack : public AIActionBase {
public:
    using AIActionBase::AIActionBase;
    AIAction ActionType() const override { return AIAction::Attack; }
    std::string ToString() const override { return "{Action::Attack}"; }
};

} // namespace Qorv::BOTS
