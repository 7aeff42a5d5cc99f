#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/EnumNames.h"
#include "engine/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsHandlers.h"

#include <string>
#include <vector>

namespace Qorv {

namespace EFFECTS {

/// Throws a dead unit's loose parts apart with physics (each with the chance probability) and puts
/// them back at their places, on the layers they had, when the unit respawns.
/// Designer fields: "parts", "probability".
class Detonator : public SceneBehaviourBase, public virtual ISubscriber {
public:
    std::vector<Engine::Ref<Engine::Collider>> parts;
    float probability = 1.0f;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, parts);
        QORV_FIELD(v, probability);
    }

    std::string Description() const override { return "[Detonator] " + Owner()->Name(); }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnStarted() override;

private:
    struct Marker {
        Engine::Ref<Engine::SceneObject> base;
        int layer = 0;
    };
    void Blow();
    void Reset();

    std::vector<Marker> baseTransforms;
};

} // namespace EFFECTS

} // namespace Qorv
