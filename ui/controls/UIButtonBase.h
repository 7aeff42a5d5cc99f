#pragma once

#include "engine/Callbacks.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

#include <string>

namespace Qorv::UI {

/// A button of the UI: a click plays the press tween on the element's own object (to 0.95 of unit
/// scale in 0.04 s and back) and the action, OnTweenComplete, runs in the frame that tween ends.
/// The input button named by key runs the action at once, without the tween. The base action
/// plays the click sound; subclasses call it first.
///
/// Without a tween service the action runs at once (after the tween service's error line), so a
/// button never stays dead.
///
/// Designer fields after UIBase's: "button" (the engine button; the one on the same object when
/// empty), "soundOnButtonClick" (12; below 0: silent), "key" (an input button name, empty: none).
class UIButtonBase : public UIBase {
public:
    Engine::Ref<Engine::UI::Button> button;
    int soundOnButtonClick = 12;
    std::string key;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, button);
        QORV_FIELD(v, soundOnButtonClick);
        QORV_FIELD(v, key);
    }

    /// The UIBase step; then finds the button when empty, takes every listener that code added off
    /// its click event (the calls its template binds stay) and listens to it with OnClick.
    void Init() override;
    /// Starts the press tween; its end runs OnTweenComplete. Each click runs the action once.
    virtual void OnClick();
    /// The action: plays soundOnButtonClick.
    virtual void OnTweenComplete();

protected:
    /// The key shortcut: when key went down in this frame, the action runs at once.
    void OnFrame() override;
};

} // namespace Qorv::UI
