#pragma once

#include "action/weapons/contracts/IAlphaTweener.h"
#include "core/bus/ISubscriber.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace Qorv {

/// Fades renderers while the player zooms: Message::Zoom [true] gives each renderer's own material
/// the alpha "alpha" (0.1), keeping its colour; [false], or no bool, gives full opacity. It
/// subscribes to nothing itself: its owner adds it where zoom messages are sent.
/// Designer fields: "renderers", "alpha".
class AlphaTweener : public SceneBehaviourBase, public IAlphaTweener, public ISubscriber {
public:
    std::vector<Engine::Ref<Engine::Renderer>> renderers;
    float alpha = 0.1f;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, renderers);
        QORV_FIELD(v, alpha);
    }

    /// "[AlphaTweener] " + the object's name.
    std::string Description() const override { return "[AlphaTweener] " + Name(); }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
};

} // namespace Qorv
