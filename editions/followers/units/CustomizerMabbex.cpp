/*
 * Puts a skin on a unit's renderer and holds its crown effect. SetData stores the skin and
 * material and Apply pushes both to the renderer, while SetQuality only swaps the mesh. The crown
 * runs apart from this: its flag can be set before OnStarted creates the object, and is applied
 * then.
 */
#include "editions/followers/units/CustomizerMabbex.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IEffects.h"
#include "editions/followers/data/DataObjectMabbex.h"
#include "engine/SceneObject.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <vector>

namespace Qorv::MABBEX {

void CustomizerMabbex::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, renderer);
    QORV_FIELD(v, crownRoot);
    QORV_FIELD(v, effectCrownId);
}

void CustomizerMabbex::SetData(DataUnitMabbex* skin, std::shared_ptr<Engine::Material> value) {
    dataUnit.Reset(skin);
    material = std::move(value);
    Apply();
}

void CustomizerMabbex::Apply() {
    // Passes a copy: SetMaterial moves out of its parameter, and the field must keep the material
    // for the next Apply.
    SetMaterial(material);
    SetMesh();
}

void CustomizerMabbex::SetQuality(bool value) {
    hq = value;
    SetMesh();
}

// Leaves the stored material alone, so a later Apply puts that one back.
void CustomizerMabbex::SetMaterial(std::shared_ptr<Engine::Material> value) {
    Engine::SkinnedMeshRenderer* shown = renderer.Get();
    if (!shown) return;
    if (shown->MaterialCount() > 1)
        shown->SetSharedMaterials(std::vector<std::shared_ptr<Engine::Material>>(shown->MaterialCount(), value));
    else
        shown->SetSharedMaterial(std::move(value));
}

void CustomizerMabbex::SetMesh() {
    Engine::SkinnedMeshRenderer* shown = renderer.Get();
    DataUnitMabbex* skin = dataUnit.Get();
    ReferenceUnitMabbex* reference = skin ? skin->Reference() : nullptr;
    // Without a skin the renderer keeps its present mesh; the hq flag waits for the next SetData.
    if (!shown || !reference) return;
    shown->SetSharedMesh(hq ? reference->MeshHQ() : reference->Mesh());
}

void CustomizerMabbex::EnableCrown(bool enable) {
    if (enable == effectCrownEnabled) return;
    // Kept even when there is no crown object yet, as OnStarted reads it.
    effectCrownEnabled = enable;
    if (Engine::SceneObject* crown = effectCrown.Get()) crown->SetActive(enable);
}

void CustomizerMabbex::OnStarted() {
    if (!Owner() || !ExtensionsBase::Exists(StaticType::Effects)) return;
    auto* effects = ExtensionsBase::Instance<IEffects>(StaticType::Effects);
    Engine::SceneObject* crown = effects ? effects->Play(effectCrownId, Owner()->Position(), glm::quat(1, 0, 0, 0)) : nullptr;
    if (!crown) return;
    crown->SetParent(crownRoot.Get() ? crownRoot.Get() : Owner());
    // Position and rotation are relative to the new parent, so they are set after SetParent.
    crown->SetLocalPosition(glm::vec3(0.0f));
    crown->SetLocalRotation(glm::quat(1, 0, 0, 0));
    crown->SetActive(effectCrownEnabled);
    effectCrown.Reset(crown);
}

} // namespace Qorv::MABBEX
