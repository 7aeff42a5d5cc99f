/*
 * Pays coins by sending messages and listening to them: the routine started by Give sends AddMoney
 * round the UI service, and Reaction, subscribed there, turns each one into one gold. The object
 * makes itself findable at creation but subscribes only at start, so coins sent before the start
 * are not heard here.
 */
#include "editions/minor/tower/CoinsReceiverZindle.h"

#include "core/registry/ExtensionsBase.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/DataLookups.h"
#include "data/player/DataResource.h"
#include "engine/Log.h"
#include "engine/Ref.h"

namespace Qorv {

namespace {
Engine::Ref<CoinsReceiverZindle> instance;
}

CoinsReceiverZindle* CoinsReceiverZindle::Find() { return instance.Get(); }

void CoinsReceiverZindle::OnCreated() { instance.Reset(this); }

void CoinsReceiverZindle::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this); }

void CoinsReceiverZindle::OnDestroyed() {
    // The UI service may already be gone when the scene is torn down.
    if (ExtensionsBase::Exists(Qorv::StaticType::UI)) ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
    // A receiver created later may have taken the place; its entry must survive the end of this
    // one.
    if (instance.Get() == this) instance.Reset();
}

void CoinsReceiverZindle::Reaction(Qorv::Message message, const MessageParameters&) {
    if (message != Qorv::Message::AddMoney) return;
    DataResource* gold = ExtensionsBase::GetData<DataResource>(ReferenceType::Resources, resourceGoldId);
    // Without the gold record the coin is logged and dropped, and the paid count stays as it was.
    if (!gold) {
        Engine::Log::Error(Description() + ": there is no gold '" + resourceGoldId + "'; the coin is not paid", this);
        return;
    }
    gold->Increment(1.0);
    ++paid;
}

Engine::RoutineHandle CoinsReceiverZindle::Give(int64_t amount, MessageParameters coin, std::function<void()> done) {
    return StartRoutine(CoinsGiver(amount, std::move(coin), std::move(done)));
}

// The parameters are taken by value because they must live in the routine across its waits. An
// amount of 3 sends three messages, each followed by a wait, then runs done; zero or less runs
// done at once.
Engine::Routine CoinsReceiverZindle::CoinsGiver(int64_t amount, MessageParameters coin, std::function<void()> done) {
    for (int64_t given = 0; given < amount; ++given) {
        ExtensionsBase::Event(Qorv::StaticType::UI, Qorv::Message::AddMoney, coin);
        co_await Engine::WaitSeconds{0.01};
    }
    if (done) done();
}

} // namespace Qorv
