#pragma once

#include "core/contracts/IAnalitycs.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "engine/Value.h"

#include <string_view>

namespace Qorv {

/// Base of the analytics fan-out and of every analytics adapter: a registered service
/// (StaticType::Analitycs unless a subclass names its own key) whose operations do nothing until a
/// subclass gives them a meaning.
class AnalitycsBase : public StaticBehaviour, public IAnalitycs {
public:
    ~AnalitycsBase() override = default;

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Analitycs; }

    /// Does nothing.
    void SendEvent(std::string_view eventName, const Engine::ValueDict& parameters) override;
    /// Does nothing.
    void SendADS(std::string_view eventName, const Engine::ValueDict& parameters) override;
};

} // namespace Qorv
