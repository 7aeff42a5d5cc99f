/*
 * Turns one explosion request into delayed damage calls. Explosion unpacks the request, asks
 * physics for the colliders in range, reduces them to distinct hittable things and starts an
 * ExplosionDelay routine for each, then announces the request to its subscribers. The routines
 * share one copy of the settings, so a change made to it in one Process call is seen by later
 * ones.
 */
#include "action/weapons/destruction/ExplosionSystem.h"

#include "action/weapons/behaviour/WeaponHits.h"
#include "action/weapons/contracts/ICollider.h"
#include "core/bus/MessageParameter.h"
#include "data/settings/Clamper.h"
#include "data/settings/Settings.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Qorv {

void ExplosionSystem::Explosion(const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    // The index counts among values of the same type, so the first int, vector and Settings
    // pointer all use 0.
    const int performerId = Get<int>(parameters, 0);
    const int team = Get<int>(parameters, 1);
    const glm::vec3 centre = Get<glm::vec3>(parameters, 0);
    Settings* given = Get<Settings*>(parameters, 0);
    // The copy outlives this call, as the routines need it after their waits; a request without
    // settings gets default ones.
    const std::shared_ptr<Settings> settings = given ? given->Clone() : std::make_shared<Settings>();
    const float radius = settings->Item(SettingName::Radius)->current;
    std::vector<Engine::Collider*> colliders;
    // A zero, negative, NaN or infinite radius, or an empty mask, skips the query; the message at
    // the end still goes out.
    if (radius > 0.0f && std::isfinite(radius) && mask.value != 0)
        colliders = Engine::Physics::OverlapSphere(centre, radius, mask);
    std::vector<ICollider*> taken;
    struct Reached {
        Engine::Ref<Engine::Collider> collider;
        Engine::Ref<ICollider> thing;
    };
    std::vector<Reached> reached;
    for (Engine::Collider* collider : colliders) {
        ICollider* thing = WeaponHits::Find(collider);
        if (!thing || std::find(taken.begin(), taken.end(), thing) != taken.end()) continue;
        taken.push_back(thing);
        reached.push_back({Engine::Ref<Engine::Collider>(collider), Engine::Ref<ICollider>(thing)});
    }
    Engine::Log::Info("[Explosion process]: " + std::to_string(taken.size()) + "; " + settings->ToString(), this);
    for (const Reached& r : reached) {
        if (!r.collider || !r.thing) continue;
        // The distance runs to the object's position, not to its nearest surface: 25 units give a
        // wait of 0.25 seconds.
        const float delay = glm::distance(centre, r.collider->Owner()->Position()) / WaveSpeed;
        Engine::Log::Info("ExplosionDelay: performerId: '" + std::to_string(performerId) + "', point: '" +
                              MessageParameter(centre).ToString() + "', icollider: '" + r.thing->Name() +
                              "', collider: '" + r.collider->Owner()->Name() + "', settings: '" +
                              settings->ToString() + "', team: '" + std::to_string(team) + "'!",
                          this);
        StartRoutine(ExplosionDelay(r.collider, r.thing, settings, performerId, centre, team, delay));
    }
    Event(Qorv::Message::Explosion, parameters);
}

// The parameters are taken by value because the coroutine outlives the caller's variables, and
// references to those would dangle after the wait.
Engine::Routine ExplosionSystem::ExplosionDelay(Engine::Ref<Engine::Collider> collider, Engine::Ref<ICollider> thing,
                                                std::shared_ptr<Settings> settings, int performerId,
                                                glm::vec3 centre, int team, float delay) {
    co_await Engine::WaitSeconds(delay);
    if (!collider || !thing) co_return;
    thing->Process(performerId, collider.Get(), settings.get(), centre, team);
}

} // namespace Qorv
