#pragma once

#include "action/units/contracts/IAIDispacther.h"
#include "core/registry/StaticBehaviour.h"

#include <string>
#include <vector>

namespace Qorv::BOTS {

/// The empty bot dispatcher the editions' own dispatchers extend: it stores CurrentBots and
/// Nicks and does nothing else. It keeps the service base's key (StaticType::StaticPattern).
class AIDispatcherBase : public StaticBehaviour, public virtual IAIDispacther {
public:
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override {
        StaticBehaviour::Reaction(message, parameters);
    }
    int CurrentBots() const override { return currentBots; }
    const std::vector<std::string>& Nicks() const override { return nicks; }
    void SetBot(ColliderInfo*, int, Data*) override {}
    void SpawnBots(glm::vec3, int) override {}
    void RemoveBot() override {}
    void SetOwner(int, int, IAI*) override {}
    virtual void SetCurrentBots(int value) { currentBots = value; }
    void SetNicks(std::vector<std::string> value) { nicks = std::move(value); }

protected:
    /// Listens to the room connector.
    void OnStarted() override;

private:
    int currentBots = 0;
    std::vector<std::string> nicks;
};

} // namespace Qorv::BOTS
