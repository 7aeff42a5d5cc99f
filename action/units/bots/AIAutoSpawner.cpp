/*
 * Spends count on a timer started with the component: with 5, ways are drawn at about 10, 20, 30,
 * 40 and 50 seconds.
 */
#include "action/units/bots/AIAutoSpawner.h"

#include "action/units/IWays.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/SceneObject.h"

namespace Qorv::BOTS {

AIAutoSpawner* AIAutoSpawner::Create(Engine::SceneObject* object) {
    return object ? object->AddComponent<AIAutoSpawner>() : nullptr;
}

void AIAutoSpawner::OnStarted() { StartRoutine(CountDown(this)); }

Engine::Routine AIAutoSpawner::CountDown(AIAutoSpawner* self) {
    co_await Engine::WaitSeconds(Delay);
    while (self->count > 0) {
        --self->count;
        // The count has already dropped, so a missing Ways service uses up a turn.
        if (ExtensionsBase::Exists(StaticType::Ways))
            if (IWays* ways = ExtensionsBase::Instance<IWays>(StaticType::Ways)) ways->GetRandom();
        co_await Engine::WaitSeconds(Delay);
    }
}

} // namespace Qorv::BOTS
