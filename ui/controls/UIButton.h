#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "ui/SubscriberSender.h"
#include "ui/controls/UIButtonBase.h"

#include <string>
#include <vector>

namespace Qorv::UI {

/// A button that speaks on the bus: it shows itself on the messages of messagesToShow and hides on
/// those of messagesToHide (both lists: it ends hidden), and a click sends messageOnClick to the UI
/// service's own Reaction, which passes it on and routes it. It subscribes to the UI service when
/// it starts and has the UI service among its own subscribers.
///
/// Designer fields after UIButtonBase's: "messagesToShow", "messagesToHide", "messageOnClick" (None:
/// nothing is sent), "hideOnClick" (true), "hideOnStart" (true).
class UIButton : public UIButtonBase, public SubscriberSender, public ISubscriber {
public:
    std::vector<Qorv::Message> messagesToShow;
    std::vector<Qorv::Message> messagesToHide;
    Qorv::Message messageOnClick = Qorv::Message::None;
    bool hideOnClick = true;
    bool hideOnStart = true;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIButtonBase::DeclareFields(v);
        QORV_FIELD(v, messagesToShow);
        QORV_FIELD(v, messagesToHide);
        QORV_FIELD(v, messageOnClick);
        QORV_FIELD(v, hideOnClick);
        QORV_FIELD(v, hideOnStart);
    }

    /// "[ButtonToBattle] " + the object's name; writing it renames the object.
    std::string Description() const override;
    void SetDescription(const std::string& value) override;
    /// Logs "<name> Event: <message>" (a debug line), then tells each subscriber in order.
    void Event(Qorv::Message message, const MessageParameters& parameters) override;
    /// Shows or hides the button on the messages of its lists.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// The base action; then hides the button when hideOnClick is set, and sends messageOnClick
    /// (when not None) with no parameters to the UI service.
    void OnTweenComplete() override;

protected:
    /// Subscribes to the UI service, adds it to its own subscribers and hides when hideOnStart.
    void OnStarted() override;
    /// Leaves the UI service.
    void OnDestroyed() override;
};

} // namespace Qorv::UI
