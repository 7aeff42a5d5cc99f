/*
 * Keeps crashable objects by id and carries their destruction over the network. DestroyRequest
 * breaks nothing itself: it sends an event to subscribers, and the object dies when
 * DestroyObjectReceive comes back through Reaction to DestroyReceive. OnStarted must have linked
 * this object and the dispatcher in both directions for that round trip to work. The same Reaction
 * restores or forgets the objects as the player returns to the hangar.
 */
#include "action/weapons/destruction/CrashableContainer.h"

#include "action/weapons/MapChecks.h"
#include "action/weapons/NetChecks.h"
#include "action/weapons/contracts/ICrashable.h"
#include "action/weapons/contracts/IFractured.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace Qorv {

void CrashableContainer::AddCrashableObject(ICrashable* object) {
    if (!object) return;
    // Objects left at -1 would all share one key and replace each other, so they are turned away.
    if (object->Id() == -1) {
        Engine::Log::Error("Crashable object '" + object->Name() + "' has '-1' id!!! Recalculate id!", this);
        return;
    }
    // A second object with the same id takes the place of the first.
    objects[object->Id()] = Engine::Ref<ICrashable>(object);
}

ICrashable* CrashableContainer::Find(int id) const {
    auto it = objects.find(id);
    return it != objects.end() ? it->second.Get() : nullptr;
}

size_t CrashableContainer::Count() const {
    // Destroyed objects keep their map entry until the map is cleared, so size() would overcount:
    // three entries with one destroyed give 2.
    return static_cast<size_t>(std::count_if(objects.begin(), objects.end(), [](const auto& e) { return bool(e.second); }));
}

bool CrashableContainer::DestroyRequest(int id) {
    if (!Find(id)) {
        Engine::Log::Warning("Crashable Container does not contain crashable object id '" + std::to_string(id) + "'",
                             this);
        return false;
    }
    Engine::Log::Info("Crashable Container contains crashable object id '" + std::to_string(id) + "'", this);
    // True means that the request was sent, not that the object is broken yet.
    Event(Qorv::Message::DestroyObjectRequest, {id});
    return true;
}

void CrashableContainer::DestroyReceive(int id) {
    if (ICrashable* object = Find(id)) {
        object->Death();
        return;
    }
    Engine::Log::Warning("Crashable Container does not contain crashable object id '" + std::to_string(id) + "'",
                         this);
}

void CrashableContainer::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    StaticBehaviour::Reaction(message, parameters);
    switch (message) {
    case Qorv::Message::DestroyObjectReceive:
        // Parameter 0 is the object's id, and it is read only once the sender check has passed.
        if (NetChecks::FromMaster(parameters, "Destroy of a crashable"))
            DestroyReceive(ExtensionMethods::Get<int>(parameters, 0));
        break;
    case Qorv::Message::ToHangar: {
        // Restoring may reach scripts that register more: walk a copy.
        const auto listed = objects;
        // Each reference is resolved at its turn, so an object destroyed in the meantime is
        // skipped.
        for (const auto& [id, object] : listed)
            if (ICrashable* crashable = object.Get()) crashable->Restore();
        break;
    }
    case Qorv::Message::LevelLoaded:
        if (MapChecks::HangarLoaded(parameters)) objects.clear();
        break;
    default: break;
    }
}

void CrashableContainer::OnStarted() {
    if (Networked()) {
        // The dispatcher hears this object's requests through this line; the next one lets this
        // object hear the dispatcher's replies.
        AddSubscriber(dynamic_cast<ISubscriber*>(ExtensionsBase::Instance(StaticType::NetEventsDispatcher)));
        ExtensionsBase::AddSubscriber(StaticType::NetEventsDispatcher, this);
    }
    ExtensionsBase::AddSubscriber(StaticType::UI, this);
}

void CrashableContainer::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(StaticType::NetEventsDispatcher, this);
    ExtensionsBase::RemoveSubscriber(StaticType::UI, this);
    StaticBehaviour::OnDestroyed();
}

} // namespace Qorv
