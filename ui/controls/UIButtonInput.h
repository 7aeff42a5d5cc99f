#pragma once

#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "ui/controls/PointerTrigger.h"
#include "ui/controls/UIButtonBase.h"

namespace Qorv::UI {

/// An on-screen button that acts like a hardware input button: while the pointer holds it, the
/// input service (StaticType::Input) broadcasts Message::Button (ButtonMessage): Down when
/// pressed, Press every frame while held, Up when released. The pointer is heard through the
/// object's PointerTrigger, added when missing. A button that stops being enabled (hidden with its
/// page) while held is released, so no key stays held for good.
///
/// Designer fields after UIButtonBase's: "buttonKey" (None), "trigger".
class UIButtonInput : public UIButtonBase {
public:
    Qorv::ButtonKey buttonKey = Qorv::ButtonKey::None;
    Engine::Ref<PointerTrigger> trigger;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIButtonBase::DeclareFields(v);
        QORV_FIELD(v, buttonKey);
        QORV_FIELD(v, trigger);
    }

    /// True while the pointer holds the button.
    bool Pressed() const { return pressed; }

    /// The UIButtonBase step; then the object's trigger (added when missing) calls OnDown when the
    /// pointer goes down and OnUp when it goes up.
    void Init() override;
    /// Pressed; Button [buttonKey, Down].
    void OnDown();
    /// Released; Button [buttonKey, Up].
    void OnUp();

protected:
    /// While pressed: Button [buttonKey, Press]. (This replaces the base's key shortcut.)
    void OnFrame() override;
    /// A held button is released.
    void OnDisabled() override;

private:
    void Send(Qorv::ButtonMode mode);

    bool pressed = false;
    Engine::Connection downConnection;
    Engine::Connection upConnection;
};

} // namespace Qorv::UI
