#pragma once

#include "core/bus/ISubscriber.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/UIBase.h"

#include <string>

namespace Qorv::UI {

/// The controls hint: the first movement of the player (Message::Axis [AxisDictionary*] from the
/// input service with axis 0 or 1 not 0) fades it out, alpha falling by the frame time, and once
/// the alpha is at 0 its object is destroyed. More movement while it fades starts nothing more.
///
/// Designer fields after UIBase's: "canvasGroup", "description".
class PanelControls : public UIBase, public ISubscriber {
public:
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    std::string description;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, canvasGroup);
        QORV_FIELD(v, description);
    }

    std::string Description() const override { return description; }
    void SetDescription(const std::string& value) override { description = value; }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// True once the fade has begun.
    bool Fading() const { return fading; }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static Engine::Routine Fade(Engine::Ref<PanelControls> self);

    bool fading = false;
};

} // namespace Qorv::UI
