#pragma once

#include "core/bus/ISubscriber.h"
#include "core/components/SceneBehaviourBase.h"

#include <string>

namespace Qorv {

/// An input listener that does nothing (a placeholder designers put on units).
class CharacterInput : public SceneBehaviourBase, public virtual ISubscriber {
public:
    std::string Description() const override { return Owner() ? Owner()->Name() : std::string(); }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message, const MessageParameters&) override {}
};

} // namespace Qorv
