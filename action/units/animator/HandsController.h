#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <string>

namespace Qorv {

/// Loads the first-person hands into the camera rig: when it starts it builds the template at path
/// (straight from the asset folder, "<path>.json") as a child of point. A missing template is an
/// error line and nothing is built.
class HandsController : public SceneBehaviourBase {
public:
    /// The hands built, or nullptr.
    Engine::SceneObject* Hands() const { return hands.Get(); }

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, point);
        QORV_FIELD(v, path);
    }

    /// Designer fields: where the hands go (nullptr: a root of the world) and the template.
    Engine::Ref<Engine::SceneObject> point;
    std::string path = "Models/Hands/HandsMilitary";

protected:
    void OnStarted() override;

private:
    Engine::Ref<Engine::SceneObject> hands;
};

} // namespace Qorv
