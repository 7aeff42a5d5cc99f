#pragma once

#include "core/registry/IStatic.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/registry/StaticService.h"
#include "flow/modes/IGameOrderLogic.h"

#include <string>

namespace Qorv {

/// The game order (component "GameOrderLogic", StaticType::GameOrderLogic, not registered): a
/// battle request (Message::ToBattle) that names no scene becomes one Message::LoadLevelRequest
/// without parameters to its subscribers, the scene service, which draws a random available
/// battle map and loads it. A request that names a scene (as the scene service sends it) is
/// ignored. When it starts it subscribes to the UI service, through which battle requests come,
/// and takes the scene service into its subscribers when there is one then.
class GameOrderLogic : public SceneBehaviourBase, public StaticService, public IGameOrderLogic {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::GameOrderLogic; }
    bool IsEmpty() const override { return false; }
    /// "[GameOrderLogic] " + the object's name.
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnStarted() override;
    void OnDestroyed() override;
};

} // namespace Qorv
