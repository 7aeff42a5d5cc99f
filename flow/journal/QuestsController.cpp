/*
 * Joins the diary's id lists to the designer quest records and keeps the journal in the static
 * registry. A list request goes from the diary through QuestsOf to QuestOf, which fills an id map
 * on its first call. Messages only pass through to the subscriber list.
 */
#include "flow/journal/QuestsController.h"

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticContainer.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv::QUESTS {

void QuestsController::SaveInstance() { StaticContainer::Set(StaticType(), this); }

void QuestsController::DeleteInstance() {
    // Another instance may have taken the entry since, so it is cleared only on a match and the
    // newer one stays registered.
    if (StaticContainer::Get(StaticType()) == static_cast<IStatic*>(this)) StaticContainer::Set(StaticType(), nullptr);
}

std::string QuestsController::Description() const { return "[QuestsController] " + Name(); }

void QuestsController::SetDescription(const std::string& value) {
    if (Engine::SceneObject* owner = Owner()) owner->SetName(value);
}

void QuestsController::OnCreated() { SaveInstance(); }

void QuestsController::OnDestroyed() {
    DeleteInstance();
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
}

void QuestsController::AddSubscriber(ISubscriber* subscriber) {
    if (!subscriber) {
        Engine::Log::Error("Subscriber is null! " + Description(), this);
        return;
    }
    subscribers.Add(subscriber);
}

void QuestsController::Event(Qorv::Message message, const MessageParameters& parameters) {
    subscribers.Broadcast(message, parameters, *this);
}

void QuestsController::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    (void)message;
    (void)parameters;
}

Quest* QuestsController::QuestOf(int32_t id) {
    // The map stores addresses of elements of quests, so that vector must not be resized or
    // replaced after the first lookup, and ids changed later are not picked up.
    if (!dictionaryBuilt) {
        // A later quest of the same id wins.
        for (Quest& quest : quests) questsDictionary[quest.id] = &quest;
        dictionaryBuilt = true;
    }
    auto found = questsDictionary.find(id);
    return found == questsDictionary.end() ? nullptr : found->second;
}

std::vector<Quest*> QuestsController::QuestsOf(const std::vector<int32_t>& ids) {
    std::vector<Quest*> out;
    for (int32_t id : ids)
        if (Quest* quest = QuestOf(id)) out.push_back(quest);
    return out;
}

} // namespace Qorv::QUESTS
