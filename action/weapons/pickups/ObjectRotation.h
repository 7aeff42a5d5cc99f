#pragma once

#include "action/weapons/contracts/IPickUpSubscriber.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"

#include <glm/glm.hpp>

#include <string>

namespace Qorv {

/// Turns its object by "euler" degrees a second about its own axes; stops when its pick-up was
/// picked up (Message::PickedUp).
class ObjectRotation : public SceneBehaviourBase, public IPickUpSubscriber {
public:
    glm::vec3 euler{0.0f};

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, euler); }
    void SetAxis(float x, float y, float z) { euler = {x, y, z}; }

    /// "[ObjectRotation] " + the object's name.
    std::string Description() const override { return "[ObjectRotation] " + Name(); }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnFrame() override;
};

} // namespace Qorv
