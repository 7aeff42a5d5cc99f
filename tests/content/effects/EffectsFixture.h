#pragma once

// The effects service over a temporary asset root: effect templates "FX/<Name>" (a particle system
// on the root, with or without a timed return to the pool), physics materials "Physics/<Name>",
// and the routine host the timed returns run on.

#include "tests/content/ContentFixture.h"

#include "content/ContentComponents.h"
#include "content/effects/Effects.h"
#include "content/effects/FXEffect.h"
#include "content/effects/MaterialBinder.h"
#include "core/routines/Routines.h"
#include "engine/effects/EffectComponents.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsMaterialReference.h"

#include <string>
#include <vector>

namespace ContentTest {

/// An effect template: a particle system of 1 s with 0.5 s particles on the root object and, when
/// timer >= 0, a return to the pool of the id after that many seconds.
inline std::string EffectTemplate(const std::string& name, int id, double timer = -1.0) {
    std::string components = R"({"type": "ParticleSystem", "duration": 1.0, "loop": false, "startLifetime": 0.5})";
    if (timer >= 0.0)
        components += R"(, {"type": "PutIntoPullByTimer", "id": )" + std::to_string(id) + R"(, "timer": )" +
                      std::to_string(timer) + R"(, "particleSystem": {"ref": 1}})";
    return R"({"name": ")" + name + R"(", "object": {"id": 1, "name": ")" + name + R"(", "components": [)" +
           components + "]}}";
}

inline Qorv::FXEffect EffectRow(int id, std::string path, bool rotate = true) {
    Qorv::FXEffect row;
    row.id = id;
    row.resource = std::move(path);
    row.rotateEffect = rotate;
    return row;
}

inline Qorv::MaterialBinder Binder(const std::string& material, Qorv::HitType hit, int id) {
    Qorv::MaterialBinder binder;
    binder.name = material + " " + ToString(hit);
    binder.material = Engine::PhysicsMaterialReference(material.empty() ? std::string() : "Physics/" + material);
    binder.hit = hit;
    binder.id = id;
    return binder;
}

class EffectsFixture : public ContentFixture {
protected:
    EffectsFixture() {
        Engine::RegisterEffectComponents();
        Qorv::RegisterContentComponents();
        for (const char* material : {"Default", "Metal", "Wood"}) Write(std::string("Physics/") + material + ".json", "{}");
        Create<Qorv::Routines>("Routines");
    }

    /// The service on an object "Effects" (started, so its pool exists) with the rows given.
    Qorv::Effects* Service(std::vector<Qorv::FXEffect> rows) {
        auto* service = Create<Qorv::Effects>("Effects");
        service->effects = std::move(rows);
        Step();
        return service;
    }

    static Engine::PhysicsMaterial* Material(const std::string& name) {
        return Engine::PhysicsMaterial::Load("Physics/" + name);
    }
    static Engine::ParticleSystem* Particles(Engine::SceneObject* effect) {
        return effect ? effect->GetComponent<Engine::ParticleSystem>() : nullptr;
    }
};

} // namespace ContentTest
