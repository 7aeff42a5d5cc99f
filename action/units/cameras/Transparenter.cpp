/*
 * Keeps at most one renderer swapped to the see-through material, with `transparent` as the record
 * of which. Each cast compares its result with that record and, on a change, undoes the old swap
 * before making the next. Materials load on first need.
 */
#include "action/units/cameras/Transparenter.h"

#include "action/units/cameras/CameraMath.h"
#include "engine/SceneObject.h"
#include "engine/physics/Physics.h"

namespace Qorv {

std::shared_ptr<Engine::Material> Transparenter::TransparentMaterial() {
    if (!transparentMaterial && !transparentPath.empty()) transparentMaterial = Engine::Material::Load(transparentPath);
    return transparentMaterial;
}

std::shared_ptr<Engine::Material> Transparenter::NormalMaterial() {
    if (!normalMaterial && !normalPath.empty()) normalMaterial = Engine::Material::Load(normalPath);
    return normalMaterial;
}

void Transparenter::OnStarted() {
    if (!origin) origin.Reset(Owner());
}

void Transparenter::OnPhysicsStep(float) {
    // The counter rises before the test, so the first cast falls on step 3, then 6.
    if (++frame % 3 != 0) return;
    Engine::SceneObject* from = origin.Get();
    if (!from) return;
    hit = Engine::RaycastHit();
    if (!Engine::Physics::Raycast(from->Position(), CameraMath::Forward(from), hit, 400.0f, mask)) {
        Restore();
        transparent.Reset();
        return;
    }
    Engine::SceneObject* object = hit.GetObject();
    Engine::Renderer* renderer = object ? object->GetComponent<Engine::Renderer>() : nullptr;
    if (renderer == transparent.Get()) return;
    // Must precede the Reset, since Restore finds the old renderer through `transparent`.
    Restore();
    transparent.Reset(renderer);
    if (renderer) renderer->SetSharedMaterial(TransparentMaterial());
}

void Transparenter::Restore() {
    // The renderer's earlier material is not remembered; whatever it had, it gets the configured
    // normal one.
    if (Engine::Renderer* previous = transparent.Get()) previous->SetSharedMaterial(NormalMaterial());
}

} // namespace Qorv
