#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

#include <vector>

namespace Qorv {

/// Keeps one of its objects, drawn at random when its own object is created, activates it and
/// destroys the others.
class ActivateRandomObject : public SceneBehaviourBase {
public:
    /// Designer flag; the draw destroys the objects not drawn whatever it says.
    bool deleteUnused = true;
    /// The candidates (missing ones are passed over).
    std::vector<Engine::Ref<Engine::SceneObject>> objects;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, deleteUnused);
        QORV_FIELD(v, objects);
    }

protected:
    void OnCreated() override;
};

} // namespace Qorv
