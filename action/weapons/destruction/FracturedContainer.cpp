/*
 * Keeps fracturing meshes by id and separates asking for a fracture from carrying it out.
 * ExplosionRequest breaks nothing itself: it sends a message out, and the mesh is broken in
 * ExplosionReceive when Reaction gets the returning one. OnStarted links this object and the
 * network dispatcher in both directions, which that round trip needs.
 */
#include "action/weapons/destruction/FracturedContainer.h"

#include "action/weapons/MapChecks.h"
#include "action/weapons/NetChecks.h"
#include "action/weapons/contracts/IFractured.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/Log.h"

#include <algorithm>

namespace Qorv {

void FracturedContainer::AddFracturedObject(IFractured* object) {
    if (!object) return;
    // An id of -1 counts as unassigned; if stored, such objects would replace one another under a
    // single key, as any later object with an equal id does.
    if (object->Id() == -1) {
        Engine::Log::Error("Fractured object '" + object->Name() + "' has '-1' id!!! Recalculate id!", this);
        return;
    }
    objects[object->Id()] = Engine::Ref<IFractured>(object);
}

bool FracturedContainer::ExplosionRequest(int id, glm::vec3 point, float force, float radius) {
    auto it = objects.find(id);
    if (it == objects.end() || !it->second) {
        Engine::Log::Warning("Fractured Container does not contain Fractured object id '" + std::to_string(id) + "'",
                             this);
        return false;
    }
    Engine::Log::Info("Fractured Container contains Fractured object id '" + std::to_string(id) + "'", this);
    Event(Qorv::Message::FracturedRequest, {id, point, force, radius});
    // True means that the request was sent, not that anything broke.
    return true;
}

void FracturedContainer::ExplosionReceive(int id, glm::vec3 point, float force, float radius) {
    auto it = objects.find(id);
    IFractured* object = it != objects.end() ? it->second.Get() : nullptr;
    if (!object) {
        Engine::Log::Warning("Crashable Container does not contain crashable object id '" + std::to_string(id) + "'",
                             this);
        return;
    }
    object->Explode(point, force, radius, false, true, false, true);
}

void FracturedContainer::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    StaticBehaviour::Reaction(message, parameters);
    using ExtensionMethods::Get;
    if (message == Qorv::Message::FracturedReceive) {
        if (!NetChecks::FromMaster(parameters, "Fracture")) return;
        const glm::vec3 point = Get<glm::vec3>(parameters, 0);
        float force = Get<float>(parameters, 0);
        float radius = Get<float>(parameters, 1);
        // NaN has to be refused before the clamp, since std::clamp would not bring it into range.
        if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z) || !std::isfinite(force) ||
            !std::isfinite(radius)) {
            Engine::Log::Error("Fracture refused: a number that is not finite", this);
            return;
        }
        // With the default limits a force of 25000 becomes 10000 and a radius of -3 becomes 0.
        // Neither limit may be below 0, as std::clamp needs ordered bounds.
        force = std::clamp(force, 0.0f, maxForce);
        radius = std::clamp(radius, 0.0f, maxRadius);
        ExplosionReceive(Get<int>(parameters, 0), point, force, radius);
    } else if (message == Qorv::Message::LevelLoaded && MapChecks::HangarLoaded(parameters)) {
        // This drops the references and destroys no mesh; a mesh has to be added again to be
        // found.
        objects.clear();
    }
}

void FracturedContainer::OnStarted() {
    if (auto* events = dynamic_cast<ISubscriber*>(ExtensionsBase::Instance(StaticType::NetEventsDispatcher)))
        AddSubscriber(events);
    ExtensionsBase::AddSubscriber(StaticType::NetEventsDispatcher, this);
}

void FracturedContainer::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(StaticType::NetEventsDispatcher, this);
    StaticBehaviour::OnDestroyed();
}

} // namespace Qorv
