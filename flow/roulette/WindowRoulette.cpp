/*
 * Drives a reward wheel from payment to payout. A button press runs its tween, then AfterTweenADS
 * or AfterTweenPrice checks the window and buys; StartSpin then launches the Spin coroutine, which
 * turns the wheel, draws the reward, stops at its place and calls Payout. The spin handle is the
 * shared state that blocks further purchases and showing or hiding. UpdateInfo must have filled
 * the map from reward to place before a spin, as Spin finds its target there. Coroutines and
 * callbacks hold the window weakly and look it up again after each wait.
 */
#include "flow/roulette/WindowRoulette.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "core/types/UIItemType.h"
#include "data/DataLookups.h"
#include "data/player/DataRoulette.h"
#include "data/reference/ReferenceRoulette.h"
#include "data/rewards/ReferenceRewardWeight.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Random.h"
#include "flow/parts/FlowWindowParts.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>

namespace Qorv::UI {

namespace {
// Degrees in one radian: multiply to get degrees, divide to get radians.
constexpr float Degrees = 57.29578f;
// Wheel angles are held in one turn, so a long run never loses precision.
float Wrap(float angle) {
    // fmod keeps the sign, so negative angles need one more turn: 725 gives 5, while -30 stays -30
    // and becomes 330.
    const float wrapped = std::fmod(angle, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}
} // namespace

std::string WindowRoulette::Description() const { return "[WindowRoulette] " + Name(); }

void WindowRoulette::OnCreated() {
    Window::OnCreated();
    const Engine::Ref<WindowRoulette> self(this);
    FlowWindows::OnPressed(adsButton.Get(), [self] {
        if (WindowRoulette* window = self.Get()) window->AfterTweenADS();
    });
    FlowWindows::OnPressed(priceButton.Get(), [self] {
        if (WindowRoulette* window = self.Get()) window->AfterTweenPrice();
    });
}

DataRoulette* WindowRoulette::Roulette() {
    // The record is looked up again whenever the cached reference is empty, so a failed lookup is
    // not remembered.
    if (DataRoulette* cached = dataRoulette.Get()) return cached;
    auto* found = ExtensionsBase::GetData<DataRoulette>(ReferenceType::Roulettes, rouletteId);
    dataRoulette.Reset(found);
    return found;
}

void WindowRoulette::Show(bool show, const MessageParameters& parameters) {
    // Covers hiding as well as showing, which is why Payout clears the spin before it requests the
    // next page.
    if (Spinning()) return;
    Window::Show(show, parameters);
}

void WindowRoulette::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    UpdateInfo();
    // Showing the window again while the routine runs must not start a second one.
    if (!timer.IsRunning()) timer = StartRoutine(Timer(Engine::Ref<WindowRoulette>(this)));
}

// Static, with a weak reference, so that no plain window pointer is kept across the wait.
Engine::Routine WindowRoulette::Timer(Engine::Ref<WindowRoulette> self) {
    while (self.Get()) {
        co_await Engine::WaitSeconds{1.0};
        if (WindowRoulette* window = self.Get()) window->UpdateTimer();
    }
}

// Callers rely on true to mean that the record and its reference exist, that there is at least one
// reward and that each reward index has a place. The missing reference is tested first because the
// later tests read through it. The speeds are tested as !(x > 0), which also refuses NaN.
bool WindowRoulette::CanSpin() {
    DataRoulette* record = Roulette();
    ReferenceRoulette* designer = record ? record->Reference() : nullptr;
    std::string refusal;
    if (!designer)
        refusal = "there is no roulette '" + rouletteId + "'";
    else if (designer->Rewards().List().size() != rewardPlaces.size())
        refusal = "the roulette '" + rouletteId + "' has " + std::to_string(designer->Rewards().List().size()) +
                  " rewards for " + std::to_string(rewardPlaces.size()) + " reward places";
    else if (designer->Rewards().List().empty())
        refusal = "the roulette '" + rouletteId + "' has no rewards";
    else if (!(rotationSpeed > 0.0f) || !(acceleration > 0.0f))
        refusal = "rotationSpeed (" + std::to_string(rotationSpeed) + ") and acceleration (" +
                  std::to_string(acceleration) + ") must be above 0";
    if (refusal.empty()) return true;
    if (!refusalLogged) Engine::Log::Error(Description() + ": the wheel does not spin: " + refusal, this);
    refusalLogged = true;
    return false;
}

void WindowRoulette::UpdateInfo() {
    DataRoulette* record = Roulette();
    ReferenceRoulette* designer = record ? record->Reference() : nullptr;
    if (!designer) {
        // Called only for its log line, which names the missing roulette.
        CanSpin();
        return;
    }
    // UpdateInfo runs at each show, so the old price views go first or they would pile up.
    FlowWindows::DestroyItems(prices);
    FlowWindows::CreateItem(prices, UIItemType::ItemPriceView, priceAdsPlacement.Get(),
                            {static_cast<IPrice*>(&designer->AdsPrice())}, *this, "priceAdsPlacement");
    FlowWindows::CreateItem(prices, UIItemType::ItemPriceViewGem, pricePlacement.Get(), {designer->Price()}, *this,
                            "pricePlacement");
    UpdateTimer();
    // The flag is set only after CanSpin agrees, so refused data is tried again at the next show.
    // Past this line the list is not empty and rewardPlaces[i] is in range.
    if (sectorsMade || !CanSpin()) return;
    sectorsMade = true;
    const auto& list = designer->Rewards().List();
    Engine::Log::Info(Description() + ": Roulette rewards: " + (list.front() ? list.front()->Id() : "NULL"), this);
    for (size_t i = 0; i < list.size(); ++i) {
        IPrice* reward = list[i].get();
        FlowWindows::CreateItem(sectors, UIItemType::ItemSpin, rewardPlaces[i].Get(), {reward}, *this, "rewardPlaces");
        // Keyed by the reward's address: Spin finds the place only if the draw returns this same
        // object.
        rewards[reward] = rewardPlaces[i];
    }
}

void WindowRoulette::UpdateTimer() {
    DataRoulette* record = Roulette();
    ReferenceRoulette* designer = record ? record->Reference() : nullptr;
    if (!designer) return;
    const double count = record->GetCount(Payer());
    if (Engine::UI::Text* label = textTimer.Get()) {
        label->Owner()->SetActive(count == 0.0);
        if (count == 0.0) label->SetText(designer->ResourceTimer().Text(Payer()));
    }
    if (Engine::UI::Text* label = textCount.Get())
        label->SetText(ExtensionMethods::ToFormatNumber(count) + "/" + ExtensionMethods::ToFormatNumber(designer->MaxADS()));
    // Set at each update, so the button follows the count as free spins accrue or are used.
    FlowWindows::ShowVideoOffer(adsButton.Get(), count >= 1.0);
}

void WindowRoulette::OnAdsButtonClick() {
    if (Engine::UI::Button* button = adsButton.Get()) button->Press();
}

void WindowRoulette::OnPriceButtonClick() {
    if (Engine::UI::Button* button = priceButton.Get()) button->Press();
}

void WindowRoulette::AfterTweenADS() {
    // The tween ends frames after the click, so a spin may have begun or the window may have been
    // left by now. CanSpin comes before Buy, so nothing is paid for a wheel that cannot turn, and
    // it makes record usable without a null test.
    if (Spinning() || !OnScreen() || !CanSpin()) return;
    DataRoulette* record = Roulette();
    const Engine::Ref<WindowRoulette> self(this);
    // The video's answer can outlive the window, hence the weak reference.
    auto afterAds = [self](bool result) {
        if (WindowRoulette* window = self.Get()) window->AfterADS(result);
    };
    if (!record->Buy(Payer(), true, afterAds)) {
        Engine::Log::Error(Description() + ": Can't ads bonus: " + record->Reference()->AdsPrice().PlacementId(), this);
        FlowWindows::ShowNoVideoWarning(*this);
    }
}

void WindowRoulette::AfterADS(bool result) {
    // Refreshed whatever the result, so the count and the button match the record.
    UpdateTimer();
    if (result) StartSpin();
}

void WindowRoulette::AfterTweenPrice() {
    // The same checks as for the video, again before anything is paid.
    if (Spinning() || !OnScreen() || !CanSpin()) return;
    DataRoulette* record = Roulette();
    if (record->Buy(Payer(), false, {}))
        StartSpin();
    else
        Engine::Log::Error(Description() + ": Can't buy bonus: " + rouletteId, this);
}

void WindowRoulette::StartSpin() {
    if (Spinning()) return;
    // The video answers frames later: the window may have been left meanwhile. The spin is paid
    // for, so it runs all the same, on the wheel of this window.
    if (!CanSpin()) return;
    // Keeping the handle is what makes Spinning() true from here on.
    spin = StartRoutine(Spin(Engine::Ref<WindowRoulette>(this)));
}

Engine::SceneObject* WindowRoulette::PlaceOf(const IPrice* reward) const {
    auto found = rewards.find(reward);
    return found == rewards.end() ? nullptr : found->second.Get();
}

float WindowRoulette::WorldAngle(const Engine::SceneObject& object) {
    // The angle is that of the object's own x axis in the world's xy plane. atan2 gives -180 to
    // 180, so an axis pointing straight down, (0, -1), is -90 and becomes 270.
    const glm::vec3 axis = object.Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    return Wrap(std::atan2(axis.y, axis.x) * Degrees);
}

void WindowRoulette::SetWheelAngle(float z) {
    Engine::SceneObject* wheel = rewardsRoot.Get();
    if (!wheel) return;
    wheelEuler.z = Wrap(z);
    // glm builds the quaternion from Euler angles in radians, hence the division.
    wheel->SetLocalRotation(glm::quat(wheelEuler / Degrees));
}

Engine::Routine WindowRoulette::Spin(Engine::Ref<WindowRoulette> self) {
    WindowRoulette* window = self.Get();
    if (!window) co_return;
    // Counts the cruise only. At 30 degrees a second it adds about 60 to 90 degrees, after a
    // speed-up that takes about 3 seconds at 10 degrees a second a second.
    float runTime = Engine::Random::Range(2.0f, 3.0f);
    // Read back from the wheel, so the turn goes on from where it stands and its x and y tilt is
    // kept.
    if (Engine::SceneObject* wheel = window->rewardsRoot.Get())
        window->wheelEuler = glm::eulerAngles(wheel->LocalRotation()) * Degrees;
    float speed = 0.0f;
    // Speed-up.
    while (speed < window->rotationSpeed) {
        co_await Engine::NextFrame{};
        if (!(window = self.Get())) co_return;
        const float dt = static_cast<float>(Engine::Time::DeltaTime());
        // Scaled by the frame time, so the speed-up does not depend on the frame rate. The last
        // step may pass rotationSpeed by up to one frame's gain, and that speed is kept until the
        // stop.
        speed += dt * window->acceleration;
        window->SetWheelAngle(window->wheelEuler.z + speed * dt);
    }
    // Cruise.
    while (runTime > 0.0f) {
        co_await Engine::NextFrame{};
        if (!(window = self.Get())) co_return;
        const float dt = static_cast<float>(Engine::Time::DeltaTime());
        runTime -= dt;
        window->SetWheelAngle(window->wheelEuler.z + speed * dt);
    }
    DataRoulette* record = window->Roulette();
    ReferenceRoulette* designer = record ? record->Reference() : nullptr;
    // Drawn only after the cruise. The shared pointer keeps the reward alive through the frames of
    // the stop search.
    std::shared_ptr<ReferenceRewardWeight> reward = designer ? designer->Rewards().GetOne() : nullptr;
    Engine::SceneObject* target = reward ? window->PlaceOf(reward.get()) : nullptr;
    if (!target) {
        Engine::Log::Error(window->Description() + ": the drawn reward has no place on the wheel: nothing paid", window);
        co_return;
    }
    // Stop search: on until the place stands within StopAngle of the pointer, or has just passed
    // it (a step longer than the window would turn past it again and again).
    float angle = WorldAngle(*target);
    // Tested with effect only at the start: a place already at 5 degrees skips the search and is
    // snapped back. Inside the loop the angle never gets smaller without leaving by the break.
    while (angle > StopAngle) {
        co_await Engine::NextFrame{};
        // The place is looked up again each frame, since its object can go away during the wait;
        // the spin then ends without a payout.
        if (!(window = self.Get()) || !(target = window->PlaceOf(reward.get()))) co_return;
        const float dt = static_cast<float>(Engine::Time::DeltaTime());
        window->SetWheelAngle(window->wheelEuler.z + speed * dt);
        const float next = WorldAngle(*target);
        // A smaller angle means the place has gone through 360: with steps of 0.5 degrees, 359.8
        // is followed by 0.3 and the search ends.
        if (next < angle) break;
        angle = next;
    }
    // Snap: the place stands at 0.
    if (Engine::SceneObject* wheel = window->rewardsRoot.Get()) {
        // The inverse of the place's own rotation cancels it: a place turned by 90 degrees within
        // the wheel sets the wheel to -90.
        wheel->SetLocalRotation(glm::conjugate(target->LocalRotation()));
        window->wheelEuler = glm::eulerAngles(wheel->LocalRotation()) * Degrees;
    }
    window->Payout(reward);
}

void WindowRoulette::Payout(const std::shared_ptr<ReferenceRewardWeight>& reward) {
    // The spin ends before anything else runs, so the page request can hide the window.
    spin = {};
    // Also keeps the reward alive for the page, which is given a plain pointer below.
    lastReward = reward;
    // A failed payment is logged, and the congratulation page is still requested.
    if (!reward->Pay(Payer(), {}))
        Engine::Log::Error(Description() + ": the roulette reward '" + reward->Id() + "' could not be paid", this);
    UpdateTimer();
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage,
                             {Page::CongratulationRoulette, Page::Roulette, static_cast<IPrice*>(reward.get())});
}

} // namespace Qorv::UI
