#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "ui/controls/UIButton.h"

#include <string>

namespace Qorv {
class ReferenceActionBase;
}

namespace Qorv::UI {

/// A button that buys an offer of the designer actions (ReferenceType::Actions): a click pays the
/// action's price with the player as payer (an ad price shows a rewarded ad) and, once the price
/// reports success, pays the action's reward to the player. Unlike UIButton it neither subscribes
/// to the UI service nor hides when it starts.
///
/// Designer fields after UIButton's: "actionId" ("actions.getfreepeoples").
class UIButtonADS : public UIButton {
public:
    std::string actionId = "actions.getfreepeoples";

    void DeclareFields(Engine::FieldVisitor& v) {
        UIButton::DeclareFields(v);
        QORV_FIELD(v, actionId);
    }

    /// The action record, looked up when the button starts; nullptr before or when there is none.
    ReferenceActionBase* ReferenceAction() const { return referenceAction.Get(); }

    /// The UIButton action; then the payment (see the class), logged as "Pay ADS: <actionId>" when
    /// the price took it, "Pay ADS Error: <actionId>" when not.
    void OnTweenComplete() override;

protected:
    /// Looks the action record up (in place of the UIButton start).
    void OnStarted() override;

private:
    Engine::Ref<ReferenceActionBase> referenceAction;
};

} // namespace Qorv::UI
