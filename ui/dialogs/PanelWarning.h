#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <string>

namespace Qorv::UI {

/// The short-lived warning banner (a UI behaviour, not a window). ShowWarning [text, seconds]
/// shows the text on the banner and hides it again after that many seconds; a second warning
/// while one shows stops the first and starts over with its own text and time; no duration (or 0)
/// hides it on the next frame. The banner is selfRect's object, hidden when the panel is created;
/// the panel itself stays where it is, so its routine keeps running while the banner is hidden.
///
/// Designer fields after UIBase's: "selfRect" (the banner), "warningText", "caption"
/// ("Warning!"), "length" (2 seconds).
class PanelWarning : public UIBase, public ISubscriber {
public:
    Engine::Ref<Engine::UI::RectTransform> selfRect;
    Engine::Ref<Engine::UI::Text> warningText;
    /// The text shown; the last warning's.
    std::string caption = "Warning!";
    /// How long the banner shows, in seconds; the last warning's.
    int length = 2;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, selfRect);
        QORV_FIELD(v, warningText);
        QORV_FIELD(v, caption);
        QORV_FIELD(v, length);
    }

    /// The panel created last, or nullptr once it is gone.
    static PanelWarning* Instance();

    /// "[PanelWarning] " + the object's name; writing it renames the object.
    std::string Description() const override;
    void SetDescription(const std::string& value) override;
    /// On ShowWarning [text, seconds]: shows the banner (see the class).
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// True while the banner shows.
    bool Showing() const;

protected:
    /// Becomes the instance, subscribes to the UI service and hides the banner.
    void OnCreated() override;
    /// Moves in front of its siblings; subscribes again, for a UI service registered after it.
    void OnStarted() override;
    /// Leaves the UI service.
    void OnDestroyed() override;

private:
    static Engine::Routine HideAfter(Engine::Ref<PanelWarning> self, int seconds);
    void SetShown(bool shown);

    Engine::RoutineHandle showRoutine;
};

} // namespace Qorv::UI
