/*
 * Runs a prize wheel from two coroutines that share the sector toggles: SpinWait blinks them while
 * idle, Spin lights them one after another, and the spinning flag decides which may touch them.
 * Lookups finds the records once the player is loaded, and Watch ties their changes to UpdateInfo,
 * which rebuilds the reward-to-sector map, the pictures and the price state. OnStartRotation
 * checks, pays, locks the buttons and starts Spin, which draws the reward first and then steers
 * the lit sector to it.
 */
#include "editions/minor/tower/WindowFortuneZindle.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/DataLookups.h"
#include "data/player/DataResource.h"
#include "data/player/DataRoulette.h"
#include "data/reference/ReferenceRoulette.h"
#include "data/rewards/ReferenceRewardWeight.h"
#include "editions/minor/tower/DataUnitsZindle.h"
#include "editions/minor/tower/TowerParts.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "flow/parts/FlowWindowParts.h"

namespace Qorv::MABBEX {

void WindowFortuneZindle::OnCreated() {
    Window::OnCreated();
    // The handlers hold a Ref and look the window up at each press, so a press after the window is
    // gone does nothing.
    const Engine::Ref<WindowFortuneZindle> self(this);
    FlowWindows::OnPressed(startFortune.Get(), [self] {
        if (WindowFortuneZindle* window = self.Get()) window->OnStartRotation();
    });
    FlowWindows::OnPressed(closeButton.Get(), [self] {
        if (WindowFortuneZindle* window = self.Get()) window->OnCloseClick();
    });
}

void WindowFortuneZindle::OnStarted() {
    Window::OnStarted();
    Lookups();
}

// Can be called repeatedly: it returns until the player is loaded, and a record already found is
// kept. AfterShow calls it again in case OnStarted came too early.
void WindowFortuneZindle::Lookups() {
    if (!TowerParts::PlayerLoaded()) return;
    if (!dataRoulette.Get()) dataRoulette.Reset(ExtensionsBase::GetData<DataRoulette>(ReferenceType::Roulettes, rouletteId));
    if (!dataGold.Get()) dataGold.Reset(ExtensionsBase::GetData<DataResource>(ReferenceType::Resources, resourceGoldId));
    Watch();
}

void WindowFortuneZindle::OnEnabled() {
    Window::OnEnabled();
    Watch();
}

void WindowFortuneZindle::OnDisabled() {
    // Cleared connections let Watch connect afresh at the next enable; until then record changes
    // do not redraw the hidden wheel.
    rouletteWatch = {};
    goldWatch = {};
    Window::OnDisabled();
}

// Called from both Lookups and OnEnabled, since either the records or the enabling may come first.
// The Connected checks keep a second call from subscribing twice.
void WindowFortuneZindle::Watch() {
    const Engine::Ref<WindowFortuneZindle> self(this);
    auto refresh = [self] {
        if (WindowFortuneZindle* window = self.Get()) window->UpdateInfo();
    };
    if (DataRoulette* roulette = dataRoulette.Get(); roulette && !rouletteWatch.Connected())
        rouletteWatch = roulette->OnChangedItem.Connect(refresh);
    if (DataResource* gold = dataGold.Get(); gold && !goldWatch.Connected()) goldWatch = gold->OnChangedItem.Connect(refresh);
}

void WindowFortuneZindle::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    if (const Page back = ExtensionMethods::Get<Page>(parameters, 1); back != Page::None) pageOnClose = back;
    Lookups();
    if (!allUnits.Get()) allUnits.Reset(ExtensionsBase::GetDatas<DataUnitsZindle>(ReferenceType::Units));
    // A spin stopped by leaving the page (its object went inactive) leaves nothing locked.
    if (!spin.IsRunning()) spinning = false;
    // A spin that is still running keeps its buttons locked.
    if (!spinning) SetButtonsInteractable(true);
    // Must come before UpdateInfo, which reads the rewards' icons and maps their pointers to
    // sectors.
    FillRoulettePage();
    UpdateInfo();
}

void WindowFortuneZindle::OnCloseClick() {
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage, {pageOnClose});
}

void WindowFortuneZindle::SetButtonsInteractable(bool value) {
    if (Engine::UI::Button* button = startFortune.Get()) button->SetInteractable(value);
    // Close is locked together with start, so the player cannot leave by it while the routine that
    // pays the reward is running.
    if (Engine::UI::Button* button = closeButton.Get()) button->SetInteractable(value);
}

void WindowFortuneZindle::FillRoulettePage() {
    DataRoulette* roulette = dataRoulette.Get();
    ReferenceRoulette* designer = roulette ? roulette->Reference() : nullptr;
    if (DataUnitsZindle* skins = allUnits.Get(); designer && skins) TowerParts::AimRewardsAtSkins(*designer, *skins);
}

// Matches by pointer, not by id, so the reward must be the same object that UpdateInfo last
// listed.
int WindowFortuneZindle::SectorOf(const IPrice* reward) const {
    const auto found = rewards.find(reward);
    return found == rewards.end() ? -1 : found->second;
}

void WindowFortuneZindle::UpdateInfo() {
    DataRoulette* roulette = dataRoulette.Get();
    ReferenceRoulette* designer = roulette ? roulette->Reference() : nullptr;
    if (!designer) return;
    const std::vector<IPrice*> list = designer->Rewards().Rewards();
    if (!rewardsLogged) {
        rewardsLogged = true;
        std::string ids;
        for (const IPrice* reward : list) ids += (ids.empty() ? "" : ", ") + reward->Id();
        Engine::Log::Error("Roulette rewards: " + ids, this);
    }
    // Index i ties a reward to toggle i and icon i. The map is rebuilt from scratch so that no
    // pointer of an earlier list stays in it.
    rewards.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        rewards[list[i]] = static_cast<int>(i);
        if (i < sectorIcons.size()) TowerParts::ShowPicture(sectorIcons[i].Get(), list[i]->Icon(), ResourcesLoader());
        if (i < sectorToggles.size())
            if (Engine::UI::Toggle* toggle = sectorToggles[i].Get()) toggle->SetInteractable(false);
    }
    RestartWaiter();
    IPrice* price = designer->Price();
    const bool payable = price->Check(Payer());
    Engine::SceneObject* start = startFortune.Get() ? startFortune->Owner() : nullptr;
    if (payable) {
        TowerParts::SetText(rollCostText.Get(), TowerParts::Amount(price->GetAmount(Payer())));
    } else {
        // Shows the gold still missing: a price of 100 with 30 in hand gives 70. Without a gold
        // record the full price is shown.
        const DataResource* gold = dataGold.Get();
        TowerParts::SetText(rollInAmountText.Get(),
                            TowerParts::Amount(price->GetAmount(Payer()) - (gold ? gold->Value() : 0.0)));
    }
    // The running spin keeps its button in view.
    TowerParts::SetActive(start, payable || spinning);
    TowerParts::SetActive(rollInInfoPlace.Get(), !payable && !spinning);
}

// Replaces the running blink routine, so repeated refreshes never leave two of them flipping the
// toggles. During a spin it only stops the old one.
void WindowFortuneZindle::RestartWaiter() {
    StopRoutine(wait);
    if (spinning) return;
    Blink();
    if (Owner()->ActiveInHierarchy()) wait = StartRoutine(SpinWait(Engine::Ref<WindowFortuneZindle>(this)));
}

// Takes the present phase from the first toggle instead of a field, then gives even and odd
// sectors opposite states: on, off, on, off becomes off, on, off, on.
void WindowFortuneZindle::Blink() {
    if (sectorToggles.empty()) return;
    const Engine::UI::Toggle* first = sectorToggles.front().Get();
    const bool lit = first && first->IsOn();
    for (size_t i = 0; i < sectorToggles.size(); ++i)
        if (Engine::UI::Toggle* toggle = sectorToggles[i].Get()) toggle->SetIsOn(!lit != (i % 2 == 1));
}

Engine::Routine WindowFortuneZindle::SpinWait(Engine::Ref<WindowFortuneZindle> self) {
    while (true) {
        co_await Engine::WaitSeconds{1.0};
        WindowFortuneZindle* window = self.Get();
        // Ends by itself once a spin owns the toggles.
        if (!window || window->spinning) co_return;
        window->Blink();
    }
}

// Wraps round the ring: with 8 sectors, 7 is followed by 0. Toggles that Blink left lit go out as
// the run passes them, so the pattern is gone after one round.
void WindowFortuneZindle::SelectNextSector() {
    if (sectorToggles.empty()) return;
    if (Engine::UI::Toggle* toggle = sectorToggles[static_cast<size_t>(curentSector)].Get()) toggle->SetIsOn(false);
    curentSector = (curentSector + 1) % static_cast<int>(sectorToggles.size());
    if (Engine::UI::Toggle* toggle = sectorToggles[static_cast<size_t>(curentSector)].Get()) toggle->SetIsOn(true);
}

// Refuses setups in which the run could not reach its end. With 7 toggles for 8 rewards, the
// reward at index 7 could never be lit. Spare toggles are allowed. Only the first refusal is
// logged, but each one returns false.
bool WindowFortuneZindle::CanSpin() {
    DataRoulette* roulette = dataRoulette.Get();
    ReferenceRoulette* designer = roulette ? roulette->Reference() : nullptr;
    std::string refusal;
    if (!designer)
        refusal = "there is no roulette '" + rouletteId + "'";
    else if (designer->Rewards().List().empty() || sectorToggles.empty())
        refusal = "the wheel has no sectors";
    else if (sectorToggles.size() < designer->Rewards().List().size())
        refusal = std::to_string(sectorToggles.size()) + " sector toggles for " +
                  std::to_string(designer->Rewards().List().size()) + " rewards";
    else if (!(acceleration > 0.0f))
        refusal = "the acceleration must be above 0";
    if (refusal.empty()) return true;
    if (!refusalLogged) Engine::Log::Error(Description() + ": the wheel does not spin: " + refusal, this);
    refusalLogged = true;
    return false;
}

void WindowFortuneZindle::OnStartRotation() {
    if (spinning || !CanSpin()) return;
    // The price is paid before anything turns: a spin that cannot be paid does not start.
    if (!dataRoulette->Reference()->Price()->Pay(Payer(), {})) return;
    // The flag and the lock are set before Spin starts, because Spin undoes both itself when the
    // drawn reward has no sector; set afterwards, they could stick.
    spinning = true;
    SetButtonsInteractable(false);
    StopRoutine(wait);
    spin = StartRoutine(Spin(Engine::Ref<WindowFortuneZindle>(this)));
}

// Makes at most one step a call and drops the time left over. At speed 4 a step needs 0.25 s: with
// frames of 0.1 s, three calls collect 0.3 s and the fourth steps and starts again from 0.
bool WindowFortuneZindle::Advance(float speed, double dt) {
    if (deltaForStep < 1.0 / speed) {
        deltaForStep += dt;
        return false;
    }
    SelectNextSector();
    trace.stepSpeeds.push_back(speed);
    deltaForStep = 0.0;
    return true;
}

Engine::Routine WindowFortuneZindle::Spin(Engine::Ref<WindowFortuneZindle> self) {
    WindowFortuneZindle* window = self.Get();
    // The outcome is fixed before anything turns; the phases below only bring the light to it.
    std::shared_ptr<ReferenceRewardWeight> reward = window->dataRoulette->Reference()->Rewards().GetOne();
    const int sectors = static_cast<int>(window->sectorToggles.size());
    const int target = reward ? window->SectorOf(reward.get()) : -1;
    window->trace = {};
    if (target < 0) {
        Engine::Log::Error(window->Description() + ": the drawn reward has no sector; the spin ends", window);
        window->spinning = false;
        window->SetButtonsInteractable(true);
        co_return;
    }
    float rotationSpeed = 4.0f;
    window->deltaForStep = 0.0;
    // Speeding up.
    while (rotationSpeed < window->maxRotationSpeed) {
        co_await Engine::NextFrame{};
        window = self.Get();
        if (window->Advance(rotationSpeed, Engine::Time::DeltaTime())) rotationSpeed += 2.0f * window->acceleration;
    }
    // Full speed for at least 3 s, until the sector before the reward's is lit.
    double timerConstRotation = 0.0;
    // Adding sectors before the remainder keeps the result from going negative: target 0 of 8
    // gives 7.
    const int reducePosition = (target + sectors - 1) % sectors;
    while (true) {
        co_await Engine::NextFrame{};
        window = self.Get();
        const double dt = Engine::Time::DeltaTime();
        window->Advance(rotationSpeed, dt);
        timerConstRotation += dt;
        if (timerConstRotation >= 3.0 && window->curentSector == reducePosition) break;
    }
    window->trace.fullSpeedSeconds = timerConstRotation;
    window->trace.reducePosition = reducePosition;
    // Slowing down, then creeping at 0.7 onto the reward's sector.
    bool slowing = rotationSpeed > 1.0f;
    while (true) {
        if (slowing) {
            co_await Engine::NextFrame{};
            window = self.Get();
            // With the defaults, 19 steps take the speed from 20 to 1. The target counts only from
            // then on, so passing it faster does not end the spin. On 8 sectors those steps end 2
            // past the target, and 6 slow ones complete the round.
            if (window->Advance(rotationSpeed, Engine::Time::DeltaTime())) rotationSpeed -= window->acceleration;
            if (rotationSpeed < 1.0f) rotationSpeed = 0.7f;
            else if (rotationSpeed > 1.0f) continue;
        }
        if (window->curentSector == target) break;
        slowing = true;
    }
    // Paid while spinning is still true, so a refresh raised by the payment neither restarts the
    // blink nor hides the start button.
    reward->Pay(window->Payer(), {});
    // Shares ownership, so the raw pointer sent to the congratulation page outlives this routine,
    // until a later spin replaces it or the window goes.
    window->lastReward = reward;
    window->spinning = false;
    co_await Engine::WaitSeconds{1.0};
    window = self.Get();
    // The buttons are free again before the congratulation page takes the wheel off the screen,
    // which stops this routine.
    window->SetButtonsInteractable(true);
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::SetPage,
                             {Page::Congratulation, Page::Roulette, static_cast<IPrice*>(reward.get())});
    co_await Engine::WaitSeconds{4.0};
    // Restarts the blink and refreshes the price state if the routine is still running by now.
    if ((window = self.Get())) window->UpdateInfo();
}

} // namespace Qorv::MABBEX
