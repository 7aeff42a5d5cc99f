/*
 * Floats a bonus button to and fro along a Way for a limited time and requests its page when
 * pressed. Initialize must come first: it picks the nearest waypoint, binds the record and starts
 * the flight in, whose end calls StartMovement. OnFrame then walks from waypoint to waypoint,
 * sharing currentWaypoint and dir with SetDirection, until the show time has passed. It then
 * starts the flight out, whose end destroys the object. The ended flag keeps OnFrame from moving
 * the item during a flight.
 */
#include "editions/idle_merge/hud/ItemRandomBonus.h"

#include "action/units/Way.h"
#include "action/units/Waypoint.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "core/registry/StaticType.h"
#include "editions/idle_merge/player/DataRandomBonus.h"
#include "editions/idle_merge/reference/ReferenceRandomBonus.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "ui/UISound.h"
#include "ui/tweens/TweenExtensions.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Qorv {

int ItemRandomBonus::ID() const {
    Engine::Log::Error("ItemRandomBonus: ID is not supported", this);
    return 0;
}

void ItemRandomBonus::SetID(int) { Engine::Log::Error("ItemRandomBonus: ID is not supported", this); }

void ItemRandomBonus::OnCreated() {
    UIBase::OnCreated();
    const Engine::Ref<ItemRandomBonus> self(this);
    if (Engine::UI::Button* press = button.Get())
        press->OnClick().AddListener([self] {
            if (ItemRandomBonus* item = self.Get()) item->OnPointerClick();
        });
}

void ItemRandomBonus::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

// Falls back to (0, 0) when the way, the index, the waypoint or its rect is missing, so callers
// need no check.
glm::vec2 ItemRandomBonus::WaypointPosition(int index) {
    Way* path = way.Get();
    if (!path) return glm::vec2(0.0f);
    const auto& points = path->Waypoints();
    if (index < 0 || index >= static_cast<int>(points.size())) return glm::vec2(0.0f);
    Waypoint* point = points[static_cast<size_t>(index)].Get();
    Engine::UI::RectTransform* rect = point ? Engine::UI::RectTransform::Of(point->Owner()) : nullptr;
    return rect ? rect->AnchoredPosition() : glm::vec2(0.0f);
}

void ItemRandomBonus::SetDirection(int value) {
    dir = value;
    glm::vec3 scale = Owner()->LocalScale();
    // The absolute value keeps the size and makes repeated calls harmless: a scale of -1.5 becomes
    // 1.5 for direction 1 and stays so on the next call.
    scale.x = static_cast<float>(dir) * std::abs(scale.x);
    Owner()->SetLocalScale(scale);
}

void ItemRandomBonus::Initialize(const MessageParameters& parameters) {
    // Dropped before the early return below, so an item initialized again no longer hears its
    // former record.
    recordChanges.Disconnect();
    way.Reset(ExtensionMethods::Get<Way*>(parameters, 0));
    Way* path = way.Get();
    Engine::UI::RectTransform* rect = RectTransform();
    if (!path || path->Waypoints().empty() || !rect) {
        Engine::Log::Error("ItemRandomBonus: there is no way to float along", this);
        DestroySelf();
        return;
    }
    // Measured from where the object was placed, so it has to come before the rect is moved to the
    // start of the flight.
    currentWaypoint = path->GetNearIndex(Owner()->Position());

    DataRandomBonus* record = ExtensionMethods::Get<DataRandomBonus*>(parameters, 0);
    randomBonus.Reset(record);
    if (record) {
        const Engine::Ref<ItemRandomBonus> self(this);
        recordChanges = record->OnChangedItem.Connect([self] {
            if (ItemRandomBonus* item = self.Get()) item->OnChangedItem();
        });
    }
    Owner()->SetName("ItemRandomBonus [" + (record ? record->Id() : std::string()) + "]");
    const glm::vec2 target = WaypointPosition(currentWaypoint);
    time = Engine::Time::Now();
    UI::PlaySound(soundRandomBonus);
    initialized = true;

    // Set before the tween starts, or OnFrame would move the same rect against it.
    ended = true;
    const float height = static_cast<float>(Engine::UI::Screen::Current().Height());
    // The start lies one screen height away on both axes: with height 1080 and target (100, 200)
    // it is (-980, 1280).
    rect->SetAnchoredPosition(target + glm::vec2(-1.0f, 1.0f) * height);
    const Engine::Ref<ItemRandomBonus> self(this);
    UI::TweenExtensions::TweenAnchoredPosition(
        rect,
        [self] {
            if (ItemRandomBonus* item = self.Get()) item->StartMovement();
        },
        target, FlightTime, UI::TweenMode::OneWay, 1, 0.0f);
}

void ItemRandomBonus::OnFrame() {
    if (!initialized || ended) return;
    Engine::UI::RectTransform* rect = RectTransform();
    Way* path = way.Get();
    if (!rect || !path) return;
    const int count = static_cast<int>(path->Waypoints().size());
    glm::vec2 position = rect->AnchoredPosition();
    const glm::vec2 target = WaypointPosition(currentWaypoint);
    const glm::vec2 toTarget = target - position;
    const float distance = glm::length(toTarget);
    // At distance 0 the division below would have no direction to give.
    if (distance > 0.0f) {
        // With speed 100 and a frame of 0.02 seconds the step is 2; a waypoint 1.5 away is then
        // reached exactly.
        const float step = static_cast<float>(Engine::Time::DeltaTime()) * speed;
        // The step stops at the waypoint rather than swing past it.
        position += distance <= step ? toTarget : toTarget / distance * step;
        rect->SetAnchoredPosition(position);
    }
    // Measured again from the moved position, so the next waypoint is chosen in the frame of
    // arrival. The count test also keeps the upper bound of clamp from falling below 0.
    if (glm::length(target - position) < ReachDistance && count > 0) {
        // With 4 waypoints, arriving at 3 turns dir to -1 and makes 2 the next one; arriving at 0
        // turns it back and makes 1 the next. With a single waypoint the clamp holds the index at
        // 0.
        if (dir == 1 && currentWaypoint >= count - 1) SetDirection(-1);
        else if (dir == -1 && currentWaypoint <= 0) SetDirection(1);
        currentWaypoint = std::clamp(currentWaypoint + dir, 0, count - 1);
    }

    DataRandomBonus* record = randomBonus.Get();
    ReferenceRandomBonus* designer = record ? record->Reference() : nullptr;
    // 15 seconds apply when the record or its reference is missing.
    const double showTime = designer ? static_cast<double>(designer->ShowTime()) : 15.0;
    if (Engine::Time::Now() - time > showTime) {
        // Stops the walk and keeps the next frame from starting a second flight out.
        ended = true;
        const float height = static_cast<float>(Engine::UI::Screen::Current().Height());
        const Engine::Ref<ItemRandomBonus> self(this);
        UI::TweenExtensions::TweenAnchoredPosition(
            rect,
            [self] {
                if (ItemRandomBonus* item = self.Get()) item->DestroySelf();
            },
            position + glm::vec2(static_cast<float>(dir), 1.0f) * height, FlightTime, UI::TweenMode::OneWay, 1, 0.0f);
    }
}

void ItemRandomBonus::OnPointerClick() {
    DataRandomBonus* record = randomBonus.Get();
    // An item without a record still floats, but a press on it does nothing.
    if (!record) return;
    Engine::Log::Info(Owner()->Name() + " OnPointerClick! " + record->Id(), this);
    UI::PlaySound(soundButtonClick);
    ExtensionsBase::Reaction(StaticType::UI, Message::RequestPage, {Page::RandomBonus, record});
}

} // namespace Qorv
