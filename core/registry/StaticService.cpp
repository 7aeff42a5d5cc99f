/*
 * Connects a service to the registry through its virtual key and adds a null check in front of the
 * inherited subscriber list. A subclass picks the broadcast walk and the null handling once, at
 * construction.
 */
#include "core/registry/StaticService.h"

#include "core/registry/StaticContainer.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv {

StaticService::StaticService(SubscriberList::Walk walk, NullSubscriber nulls) : SubscriberSender(walk), nulls(nulls) {}

void StaticService::SaveInstance() { StaticContainer::Set(StaticType(), this); }

void StaticService::DeleteInstance() { StaticContainer::Set(StaticType(), nullptr); }

void StaticService::AddSubscriber(ISubscriber* subscriber) {
    if (!subscriber) {
        if (nulls == NullSubscriber::Logged)
            Engine::Log::Error("Subscriber is null! " + Description(), dynamic_cast<const Engine::Object*>(this));
        return;
    }
    SubscriberSender::AddSubscriber(subscriber);
}

void StaticService::RegisterInstance() {
    // This class is no component, so the cast goes across the complete object to its component
    // base. Without one, or without an owner, the service is still registered.
    if (auto* component = dynamic_cast<Engine::Component*>(this); component && component->Owner())
        component->Owner()->SetSurvivesSceneLoad(true);
    SaveInstance();
}

void StaticService::UnregisterInstance() {
    if (StaticContainer::Get(StaticType()) == static_cast<IStatic*>(this)) DeleteInstance();
}

} // namespace Qorv
