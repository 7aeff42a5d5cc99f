/*
 * Decides when the player gets a daily bonus and asks for its page. A SetPage message for the base
 * page runs CheckDaily, which compares the current time with a stored stamp, adjusts the place in
 * the reward cycle and marks the bonus as pending. The page request is queued one frame later by a
 * routine. The counter, the stamp and the pending mark are player records, so the decision does
 * not depend on this object staying alive.
 */
#include "flow/daily/DailyBonusController.h"

#include "core/program/CurrentTime.h"
#include "core/bus/EventsQueue.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/DataLookups.h"
#include "data/player/DataLong.h"
#include "data/player/DataResource.h"
#include "data/player/DataRewardCounter.h"
#include "data/rewards/ReferenceRewardCounter.h"
#include "engine/Log.h"

namespace Qorv {

std::string DailyBonusController::Description() const {
    return description.empty() ? "[DailyBonusController] " + Name() : description;
}

void DailyBonusController::SetDescription(const std::string& value) { description = value; }

void DailyBonusController::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this); }

void DailyBonusController::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void DailyBonusController::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::SetPage) return;
    if (ExtensionMethods::Get<Page>(parameters, 0) != Page::Base) return;
    CheckDaily();
}

DataLong* DailyBonusController::Pending() {
    // The pending record is optional: without an id or a record a bonus is still announced, but
    // not repeated on a later visit.
    if (dataPendingId.empty()) return nullptr;
    return ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, dataPendingId);
}

bool DailyBonusController::CheckDaily() {
    auto* counter = ExtensionsBase::GetData<DataRewardCounter>(ReferenceType::RewardsCounter, dataCounterId);
    auto* stamp = ExtensionsBase::GetData<DataResource>(ReferenceType::Resources, dataTimeId);
    if (!counter || !stamp) {
        Engine::Log::Error(Description() + ": no reward counter '" + dataCounterId + "' or time record '" +
                               dataTimeId + "': no daily bonus",
                           this);
        return false;
    }
    // A bonus decided earlier and never taken comes again.
    if (DataLong* pending = Pending(); pending && pending->Value() > 0) {
        // Returning before the time test keeps the stamp and the place as they were when this
        // bonus was decided.
        OnChangeDaily();
        return true;
    }
    const double now = ExtensionsBase::CurrentTime();
    const double elapsed = now - stamp->Value();
    ReferenceRewardCounter* designer = counter->Reference();
    const ReferenceRewardsUniversal* rewards = designer ? designer->Rewards() : nullptr;
    const size_t count = rewards ? rewards->List().size() : 0;
    // A clock set back gives a negative elapsed time and no bonus. An empty reward list also ends
    // here, before the stamp moves, so the waiting time is not lost.
    if (elapsed < DaySeconds || count == 0) return false;
    // The stamp takes the present moment, not the old stamp plus a day, so the next wait starts at
    // this visit.
    stamp->Set(now);
    // A place the cycle no longer has (the designers shortened it) starts the cycle over rather
    // than locking the bonus for good.
    const int32_t place = counter->Counter();
    const bool outside = place < 0 || static_cast<size_t>(place) >= count;
    if (outside)
        Engine::Log::Warning(Description() + ": the place " + std::to_string(place) + " is outside the " +
                                 std::to_string(count) + " rewards of '" + dataCounterId + "': the cycle starts over",
                             this);
    // A visit 30 hours after the stamp keeps the place in the cycle; one after 50 hours starts
    // again at 0. The place is not advanced here.
    if (outside || elapsed > TwoDaysSeconds) counter->SetCounter(0);
    // The mark makes later visits repeat the page without another time test, until the record's
    // value is back at 0 or below.
    if (DataLong* pending = Pending()) pending->Set(1);
    OnChangeDaily();
    return true;
}

void DailyBonusController::OnChangeDaily() {
    // One page per decision: a second visit of the base page before it went out queues no other.
    if (showRoutine.IsRunning()) return;
    showRoutine = StartRoutine(ShowReward(Engine::Ref<DailyBonusController>(this)));
}

Engine::Routine DailyBonusController::ShowReward(Engine::Ref<DailyBonusController> self) {
    // The controller may be destroyed during this wait, so the routine holds a Ref and asks for
    // the pointer again afterwards instead of using this.
    co_await Engine::NextFrame{};
    if (DailyBonusController* controller = self.Get()) controller->QueuePage();
}

void DailyBonusController::QueuePage() {
    auto* queue = ExtensionsBase::Exists(Qorv::StaticType::EventsQueue)
                      ? ExtensionsBase::Instance<IEventsQueue>(Qorv::StaticType::EventsQueue)
                      : nullptr;
    if (!queue) {
        Engine::Log::Error(Description() + ": there is no events queue; the daily bonus page is not shown", this);
        return;
    }
    // The request goes through the events queue to the UI service rather than opening the page
    // directly.
    queue->AddToQueue(Qorv::StaticType::UI, Qorv::Message::RequestPage, true, {Page::DailyBonus});
}

} // namespace Qorv
