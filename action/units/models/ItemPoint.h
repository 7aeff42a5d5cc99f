#pragma once

#include "action/units/models/ModelPoint.h"
#include "data/contracts/CustomizeType.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <cstdint>

namespace Qorv {

class ModelItem;

/// The place of one kind of equipment on a unit: its root bone and the skinned renderer that shows
/// the item worn there, bound to the unit's own skeleton.
class ItemPoint : public ModelPoint {
public:
    Qorv::CustomizeType CustomizeType() const { return type; }
    void SetCustomizeType(Qorv::CustomizeType value) { type = value; }
    Engine::SceneObject* RootBone() const { return rootBone.Get(); }
    void SetRootBone(Engine::SceneObject* value) { rootBone.Reset(value); }
    Engine::SkinnedMeshRenderer* Skin() const { return skin.Get(); }
    void SetSkin(Engine::SkinnedMeshRenderer* value) { skin.Reset(value); }

    /// Shows the item of the entity database's weapon entity of the id
    /// ("Models/Items/<slot name>/<PrefabBattle>"): its mesh goes to the point's skin, whose bones
    /// are bound by name to the skeleton under "Root" of the unit (the point's topmost ancestor),
    /// and the item's own object stays hidden (the one made before is taken away). Id -1 first
    /// clears the skin's mesh. No entity: nothing more; no template: the error "Item path '<path>'
    /// is not found!".
    void InstantiateModel(int32_t itemID);
    using ModelPoint::InstantiateModel;

    void DeclareFields(Engine::FieldVisitor& v) {
        ModelPoint::DeclareFields(v);
        // "type" names the component in a file entry.
        v.Field("customizeType", type);
        QORV_FIELD(v, rootBone);
        QORV_FIELD(v, skin);
    }

    /// Designer fields.
    Qorv::CustomizeType type = Qorv::CustomizeType::None;
    Engine::Ref<Engine::SceneObject> rootBone;
    Engine::Ref<Engine::SkinnedMeshRenderer> skin;

private:
    Engine::Ref<Engine::SceneObject> shownItem;
};

} // namespace Qorv
