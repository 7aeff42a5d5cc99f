#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/items/UIItem.h"

namespace Qorv::MABBEX {

class TimeBonusLogic;

/// The icon of a timed bonus running on the player's band: the bonus's picture and the seconds
/// left ("mm:ss"), written once a second; at 0 the icon hides, and a restart of the same bonus
/// shows it again with the new time left. A bonus without a picture shows no icon.
/// Initialize [bonus].
///
/// Designer fields after UIBase's: "icon", "text".
class ItemTimeBonus : public UI::UIItem {
public:
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Text> text;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, icon);
        QORV_FIELD(v, text);
    }

    UIItemType ItemType() const override { return UIItemType::ItemTimeBonus; }
    void Move(int) override {}
    void Initialize(const MessageParameters& parameters) override;

    TimeBonusLogic* Bonus() const { return timeBonus.Get(); }
    bool Counting() const { return update.IsRunning(); }

private:
    static Engine::Routine Countdown(Engine::Ref<ItemTimeBonus> self);
    // One step of the countdown; false when the bonus has run out (the icon hides).
    bool Tick();
    bool HasPicture() const;

    Engine::Ref<TimeBonusLogic> timeBonus;
    Engine::RoutineHandle update;
};

} // namespace Qorv::MABBEX
