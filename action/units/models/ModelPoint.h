#pragma once

#include "action/units/contracts/ModelPointType.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <string>

namespace Qorv {

class IModel;
class IPrefabEntity;

/// An attachment point that shows one entity's model: "Models/Weapons/<Subfolder>/<PrefabBase>"
/// replaces the model shown before and is put in the pose of the point's kind.
class ModelPoint : public SceneBehaviourBase {
public:
    ModelPointType Type() const { return pointType; }
    IModel* CurrentModel() const { return currentModel.Get(); }
    IPrefabEntity* Entity() const { return entity.Get(); }

    /// The entity's PrefabBase ("" without an entity).
    virtual std::string Path() const;
    /// The entity's model at this point, or nullptr: a missing template is the error
    /// "<name> path: <path> - not found!" and leaves the current model as it is.
    virtual IModel* InstantiateModel(IPrefabEntity* prefabEntity);

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, pointType); }

    /// Designer field.
    ModelPointType pointType = ModelPointType::ThirdPerson;

protected:
    Engine::Ref<IModel> currentModel;
    Engine::Ref<IPrefabEntity> entity;
};

} // namespace Qorv
