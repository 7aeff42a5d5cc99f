#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Qorv {

/// Makes whatever stands in front of a viewpoint see-through: every third physics step it casts a
/// ray of 400 units from `origin` (its own object unless set) along its forward against `mask`;
/// the renderer of the object met gets `transparentMaterial`, and the one it changed before gets
/// `normalMaterial` back when the ray meets another object or nothing. Objects met through a
/// collider without a renderer are left alone.
///
/// Designer fields: mask, origin, transparentMaterial, normalMaterial (material resource paths).
class Transparenter : public SceneBehaviourBase, public Engine::IPhysicsStep {
public:
    int32_t mask = 0;
    /// The viewpoint; the object's own transform when unset at start.
    Engine::Ref<Engine::SceneObject> origin;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, mask);
        QORV_FIELD(v, origin);
        v.Field("transparentMaterial", transparentPath);
        v.Field("normalMaterial", normalPath);
    }

    /// The materials, loaded from their paths on first use unless set.
    std::shared_ptr<Engine::Material> TransparentMaterial();
    std::shared_ptr<Engine::Material> NormalMaterial();
    void SetTransparentMaterial(std::shared_ptr<Engine::Material> value) { transparentMaterial = std::move(value); }
    void SetNormalMaterial(std::shared_ptr<Engine::Material> value) { normalMaterial = std::move(value); }

    /// The renderer it has made see-through, or nullptr.
    Engine::Renderer* Transparent() const { return transparent.Get(); }

    void OnPhysicsStep(float stepSeconds) override;

protected:
    void OnStarted() override;

private:
    void Restore();

    std::string transparentPath;
    std::string normalPath;
    std::shared_ptr<Engine::Material> transparentMaterial;
    std::shared_ptr<Engine::Material> normalMaterial;
    Engine::RaycastHit hit;
    Engine::Ref<Engine::Renderer> transparent;
    int frame = 0;
};

} // namespace Qorv
