#pragma once

#include "core/bus/MessageParameters.h"
#include "core/components/SceneBehaviourBase.h"

#include <memory>

namespace Engine {
class SceneObject;
}

namespace Qorv {
class IUnitController;
}

namespace Qorv::BOTS {

class AI;
class AIActionBase;

/// The scene's maker of bot actions. The last factory created is the one CreateAction asks; its
/// object survives scene loads.
class ActionsFactory : public SceneBehaviourBase {
public:
    /// The factory in use, or nullptr.
    static ActionsFactory* Instance() { return instance.Get(); }

    /// Asks the factory in use; nullptr when there is none.
    static std::shared_ptr<AIActionBase> CreateAction(const MessageParameters& parameters);
    /// Builds the action of the AIAction parameter from the first parameter of each type it needs:
    /// Rest (float time, AI), Movement (vec3 point, float stop distance, AI), Patrol (Way, AI, int
    /// start index, bool reverse), Follow (scene object target, AI, float time), Search (float
    /// time, AI, bool enemy). Any other kind, or a missing brain, gives nullptr.
    virtual std::shared_ptr<AIActionBase> Create(const MessageParameters& parameters);

    static std::shared_ptr<AIActionBase> CreateFollow(Engine::SceneObject* target, AI* ai, float time);
    static std::shared_ptr<AIActionBase> CreateFollow(IUnitController* target, AI* ai, float time);
    static std::shared_ptr<AIActionBase> CreateSearch(bool enemy, float time, AI* ai);

protected:
    void OnCreated() override;

private:
    static Engine::Ref<ActionsFactory> instance;
};

} // namespace Qorv::BOTS
