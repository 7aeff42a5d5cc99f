#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"

#include <glm/vec2.hpp>

namespace Qorv {

class DataRandomBonus;
class Way;
class Waypoint;

/// One floating random bonus (item kind ItemRandomBonus). It flies in from up and to the left
/// onto the waypoint nearest to it (3 s), shuttles along the way at speed canvas units a second,
/// its picture facing its way, until the bonus's show time since it appeared has passed, then
/// flies out up and onwards (3 s) and goes. A tap asks for the bonus's offer (RequestPage
/// [RandomBonus, the record]); any change of the record (it was bought) removes the item at once.
///
/// Initialize [DataRandomBonus, Way].
///
/// Designer fields after UIBase's: "speed" (200), "button", "soundRandomBonus" (-1: none),
/// "soundButtonClick" (12).
class ItemRandomBonus : public UI::UIBase, public UI::IUIItem {
public:
    /// Seconds of the flights in and out.
    static constexpr float FlightTime = 3.0f;
    /// Canvas units from a waypoint at which it counts as reached.
    static constexpr float ReachDistance = 5.0f;

    float speed = 200.0f;
    Engine::Ref<Engine::UI::Button> button;
    int soundRandomBonus = -1;
    int soundButtonClick = 12;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, speed);
        QORV_FIELD(v, button);
        QORV_FIELD(v, soundRandomBonus);
        QORV_FIELD(v, soundButtonClick);
    }

    // IUIItem
    void Initialize(const MessageParameters& parameters) override;
    /// Nothing.
    void Move(int) override {}
    void DestroySelf() override;
    /// Not supported: an error line, 0.
    int ID() const override;
    /// Not supported: an error line.
    void SetID(int value) override;
    UIItemType ItemType() const override { return UIItemType::ItemRandomBonus; }

    /// The fly-in is over: floating starts.
    void StartMovement() { ended = false; }
    /// The tap: the click sound and the offer's page.
    void OnPointerClick();
    /// The record changed (bought): the item goes.
    void OnChangedItem() { DestroySelf(); }

    /// The record shown, or nullptr.
    DataRandomBonus* Record() const { return randomBonus.Get(); }
    /// +1 or -1: the direction along the way, also the sign of the x scale.
    int Direction() const { return dir; }
    /// True while it flies in or out.
    bool Flying() const { return ended; }
    /// The index of the waypoint it heads for.
    int CurrentWaypoint() const { return currentWaypoint; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    glm::vec2 WaypointPosition(int index);
    void SetDirection(int value);

    Engine::Ref<Way> way;
    Engine::Ref<DataRandomBonus> randomBonus;
    Engine::Connection recordChanges;
    double time = 0.0;
    int currentWaypoint = 0;
    int dir = 1;
    bool ended = false;
    bool initialized = false;
};

} // namespace Qorv
