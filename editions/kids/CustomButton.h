#pragma once

#include "engine/Behaviour.h"
#include "engine/EnumNames.h"
#include "engine/Fields.h"
#include "ui/controls/UIButtonBase.h"

namespace Qorv::UI {

/// What a flow button of the kids' edition asks for, sent to the UI service once the curtain has
/// closed (see CustomButton).
QORV_ENUM(ButtonAction, int, None = 0, ToMainMenu = 1, ToNextLocation = 2, ToPreviousLocation = 3, ToLocation = 4,
          ToNextLevel = 5, ToPreviousLevel = 6, Replay = 7, Pause = 8, ToNextLocationFirstLevel = 9)

/// A flow button: the press binding sets Pressed, the click runs Action, which blocks input and
/// runs the curtain; at the covered moment the action's messages go to the UI service. A click
/// without Pressed is ignored, so a second click during the curtain does nothing.
///
/// Designer field: "action" (None).
class CustomButton : public Engine::Behaviour {
public:
    ButtonAction action = ButtonAction::None;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, action); }

    bool Pressed() const { return pressed; }
    void SetPressed(bool value) { pressed = value; }
    /// The press binding of the button (a pointer down).
    void Press() { pressed = true; }
    void Action();
    /// The messages of an action, in order, to the UI service.
    static void Send(ButtonAction action);

private:
    bool pressed = false;
};

} // namespace Qorv::UI
