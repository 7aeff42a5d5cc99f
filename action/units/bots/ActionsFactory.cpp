/*
 * Turns a loosely typed parameter list into a concrete bot action. CreateAction is the static way
 * in: it finds the factory in use and hands the list to its virtual Create, which reads the brain
 * first, then the AIAction kind, and then just the values that kind takes. The follow and search
 * helpers are static and need no factory, so code that already has typed arguments can call them
 * directly.
 */
#include "action/units/bots/ActionsFactory.h"

#include "action/units/Way.h"
#include "action/units/bots/AI.h"
#include "action/units/bots/AIActionBase.h"
#include "action/units/bots/RestAction.h"
#include "action/units/bots/MovementAction.h"
#include "action/units/bots/PatrolAction.h"
#include "action/units/bots/FollowAction.h"
#include "action/units/bots/FollowPController.h"
#include "action/units/bots/SearchAction.h"
#include "action/units/contracts/AIStatus.h"
#include "action/units/contracts/AIAction.h"
#include "engine/SceneObject.h"

namespace Qorv::BOTS {

Engine::Ref<ActionsFactory> ActionsFactory::instance;

void ActionsFactory::OnCreated() {
    // Replaces an earlier factory as the one in use; that one is not destroyed here, just no
    // longer asked.
    instance.Reset(this);
    Owner()->SetSurvivesSceneLoad(true);
}

std::shared_ptr<AIActionBase> ActionsFactory::CreateAction(const MessageParameters& parameters) {
    ActionsFactory* factory = instance.Get();
    // Goes through the virtual Create, so a derived factory in use can supply its own actions.
    return factory ? factory->Create(parameters) : nullptr;
}

std::shared_ptr<AIActionBase> ActionsFactory::Create(const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    // The 0 counts among parameters of the same type, so their order across types is free: {Rest,
    // 5.0f, brain} and {brain, Rest, 5.0f} read alike.
    AI* owner = Get<AI*>(parameters, 0);
    if (!owner) return nullptr;
    switch (Get<AIAction>(parameters, 0)) {
    case AIAction::Rest:
        return std::make_shared<RestAction>(owner, Get<float>(parameters, 0));
    case AIAction::Movement:
        return std::make_shared<MovementAction>(owner, Get<glm::vec3>(parameters, 0), Get<float>(parameters, 0));
    case AIAction::Patrol:
        return std::make_shared<PatrolAction>(owner, Get<Way*>(parameters, 0), Get<int>(parameters, 0),
                                              Get<bool>(parameters, 0));
    case AIAction::Follow:
        return CreateFollow(Get<Engine::SceneObject*>(parameters, 0), owner, Get<float>(parameters, 0));
    case AIAction::Search:
        return CreateSearch(Get<bool>(parameters, 0), Get<float>(parameters, 0), owner);
    default:
        return nullptr;
    }
}

std::shared_ptr<AIActionBase> ActionsFactory::CreateFollow(Engine::SceneObject* target, AI* ai, float time) {
    return std::make_shared<FollowAction>(ai, target, time);
}

// Create does not reach this overload, since its Follow case reads a scene object; a caller with a
// controller calls it directly.
std::shared_ptr<AIActionBase> ActionsFactory::CreateFollow(IUnitController* target, AI* ai, float time) {
    return std::make_shared<FollowPController>(ai, target, time);
}

std::shared_ptr<AIActionBase> ActionsFactory::CreateSearch(bool enemy, float time, AI* ai) {
    return std::make_shared<SearchAction>(ai, time, enemy);
}

} // namespace Qorv::BOTS
