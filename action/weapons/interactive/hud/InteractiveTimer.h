#pragma once

#include "action/match/labels/ItemContext.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/items/IUIItem.h"

namespace Qorv::UI {

/// A countdown over a world object (a thrown grenade, a placed turret): Initialize [seconds,
/// target, icon path] stands it on the target itself (no offset), shows the icon (through the
/// resources loader) and counts down a second at a time, showing the seconds left; one second
/// after showing 1 the item goes, and so it does when its target goes. It cannot be reordered in a list (Move is refused).
///
/// Designer fields after ItemContext's: "timerText", "captionImage", "timer", "id".
class InteractiveTimer : public ItemContext, public IUIItem {
public:
    Engine::Ref<Engine::UI::Text> timerText;
    Engine::Ref<Engine::UI::Image> captionImage;
    int timer = 0;
    int id = 0;

    void DeclareFields(Engine::FieldVisitor& v) {
        ItemContext::DeclareFields(v);
        QORV_FIELD(v, timerText);
        QORV_FIELD(v, captionImage);
        QORV_FIELD(v, timer);
        QORV_FIELD(v, id);
    }

    // IUIItem
    /// Not supported: logs and does nothing.
    void Move(int index) override;
    /// Reads the first int (seconds), scene object (target) and text (icon path).
    void Initialize(const MessageParameters& parameters) override;
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::InteractiveTimer; }

protected:
    /// A countdown over an object that went has nothing left to count: it goes too.
    void TargetLost() override { DestroySelf(); }

private:
    static Engine::Routine Countdown(Engine::Ref<InteractiveTimer> self);
    void Show();

    Engine::RoutineHandle countdown;
};

} // namespace Qorv::UI
