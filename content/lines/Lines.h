#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/effects/LineRenderer.h"

#include <glm/glm.hpp>

#include <string>

namespace Qorv {

/// The line service: draws straight coloured lines forward from a transform (the line of a shot).
/// One instance at a time: the last one created is `Instance` while it lives, and it survives scene
/// loads. Lines are roots of the scene, not children of the transform they were drawn from.
///
/// Designer field: "lineMaterial" (the material name every line is drawn with).
class Lines : public SceneBehaviourBase, public ISubscriber {
public:
    /// Widths of every line, whatever the caller asks for.
    static constexpr float StartWidth = 0.03f;
    static constexpr float EndWidth = 0.01f;

    std::string lineMaterial;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, lineMaterial); }

    /// The live instance, or nullptr.
    static Lines* Instance() { return instance.Get(); }

    /// A two-point world-space line "Line_<parent name>" from the parent's position along its
    /// forward direction for distance; it is removed after time seconds when time > 0, else it
    /// stays. The width arguments are not used. Without an instance or a parent it logs an error
    /// and draws nothing (nullptr).
    static Engine::LineRenderer* Create(Engine::SceneObject* parent, float distance, glm::vec4 startColor,
                                        glm::vec4 endColor, float time, float startWidth = 1.0f, float endWidth = 1.0f);
    /// A permanent 100-unit line of one colour.
    static Engine::LineRenderer* Create(Engine::SceneObject* parent, glm::vec4 color);

    std::string Description() const override { return Owner() ? Owner()->Name() : std::string(); }
    void SetDescription(const std::string& value) override;
    /// Message::WeaponUsed [transform]: a red 100-unit line that lasts 10 seconds.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static Engine::Ref<Lines> instance;
};

} // namespace Qorv
