#pragma once

#include "action/weapons/contracts/IUnitCustomizer.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <memory>

namespace Engine {
class Material;
class SceneObject;
class SkinnedMeshRenderer;
} // namespace Engine

namespace Qorv::MABBEX {

class DataUnitMabbex;

/// Dresses a band unit's model: the skin's mesh (its high quality one on the shop page), a
/// material in every slot of the renderer, and a crown effect shown over the band in first place.
/// The crown effect is made once, when the dresser starts, under crownRoot and hidden.
/// Designer fields: "renderer", "crownRoot", "effectCrownId" (-1: no crown).
class CustomizerMabbex : public SceneBehaviourBase, public IUnitCustomizer {
public:
    Engine::Ref<Engine::SkinnedMeshRenderer> renderer;
    Engine::Ref<Engine::SceneObject> crownRoot;
    int effectCrownId = -1;

    void DeclareFields(Engine::FieldVisitor& v);

    /// Keeps the skin and material, then Apply.
    void SetData(DataUnitMabbex* skin, std::shared_ptr<Engine::Material> value);
    /// The material in every slot (the only one when there is one slot or none), then the skin's
    /// mesh: its high quality one when hq is set.
    void Apply();
    /// Keeps the flag and sets the mesh to match.
    void SetQuality(bool value);
    /// The material in every slot of the renderer.
    void SetMaterial(std::shared_ptr<Engine::Material> value);
    /// Shows or hides the crown effect; nothing when the flag is already so.
    void EnableCrown(bool enable);

    Engine::SceneObject* CrownRoot() const { return crownRoot.Get(); }
    std::shared_ptr<Engine::Material> Material() const { return material; }
    DataUnitMabbex* DataUnit() const { return dataUnit.Get(); }
    bool HQ() const { return hq; }
    bool CrownEnabled() const { return effectCrownEnabled; }
    Engine::SceneObject* EffectCrown() const { return effectCrown.Get(); }

protected:
    void OnStarted() override;

private:
    void SetMesh();

    bool effectCrownEnabled = false;
    Engine::Ref<Engine::SceneObject> effectCrown;
    std::shared_ptr<Engine::Material> material;
    Engine::Ref<DataUnitMabbex> dataUnit;
    bool hq = false;
};

} // namespace Qorv::MABBEX
