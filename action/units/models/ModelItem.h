#pragma once

#include "action/units/models/Model.h"
#include "data/contracts/CustomizeType.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Qorv {

/// A piece of equipment's model: the kind it dresses and the skinned mesh that shows it (the
/// first one among the object and its children, found by Init or at first use).
class ModelItem : public Model {
public:
    ModelType Type() const override { return ModelType::Item; }
    /// Takes the first skinned mesh renderer among the object and its children as the skin.
    void Init() override;
    Qorv::CustomizeType CustomizeType() const { return type; }
    /// The item's skin, or nullptr.
    Engine::SkinnedMeshRenderer* Skin();

    void DeclareFields(Engine::FieldVisitor& v) {
        Model::DeclareFields(v);
        // "type" names the component in a file entry.
        v.Field("customizeType", type);
        QORV_FIELD(v, skin);
    }

    /// Designer fields.
    Qorv::CustomizeType type = Qorv::CustomizeType::None;
    Engine::Ref<Engine::SkinnedMeshRenderer> skin;
};

} // namespace Qorv
