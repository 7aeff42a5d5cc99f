#include "flow/RankSystem.h"

#include "core/bus/EventsQueue.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IAnalitycs.h"
#include "core/contracts/IPayer.h"
#include "core/types/Page.h"
#include "data/settings/Clamper.h"
#include "data/player/Data.h"
#include "data/DataLookups.h"
#include "data/player/DataResource.h"
#include "data/prices/ReferencePrices.h"
#include "data/reference/ReferenceRank.h"
#include "data/reference/ReferenceRanks.h"
#include "engine/Log.h"
#include "engine/Value.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace Qorv {

namespace {

// The cost of a generated rank from the rank below it. The factor is the single-precision 1.45:
// the designers' ladder was worked out with it (level 40 of the two-rank ladder costs
// 1,625,589,544). Costs are 64-bit whole numbers: the ladder passes 2^31 at level 41.
double NextCost(double cost) {
    return static_cast<double>(TruncateToLong(cost * static_cast<double>(1.45f)));
}

int ClampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

ReferenceRanks* RankSystem::Ranks() {
    if (ReferenceRanks* held = ranks.Get()) return held;
    ReferenceRanks* found = ExtensionsBase::GetRefs<ReferenceRanks>(ReferenceType::Ranks);
    ranks.Reset(found);
    return found;
}

IRank* RankSystem::GetRank(int index) {
    ReferenceRanks* collection = Ranks();
    if (!collection || collection->List().empty()) return nullptr;
    const auto& list = collection->List();
    const int last = static_cast<int>(list.size()) - 1;
    return list[static_cast<size_t>(std::clamp(index, 0, last))].get();
}

IRank* RankSystem::GetRank(double expa) {
    ReferenceRanks* collection = Ranks();
    if (!collection || collection->List().empty()) return nullptr;
    const auto& list = collection->List();
    const int count = static_cast<int>(list.size());
    int index = 0;
    for (int i = 1; i < count; ++i) {
        if (list[static_cast<size_t>(i)] && expa < list[static_cast<size_t>(i)]->Cost()) {
            index = i - 1;
            break;
        }
    }
    if (list.back() && expa >= list.back()->Cost()) index = count - 1;
    return GetRank(index);
}

void RankSystem::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    (void)parameters;
    if (message == Qorv::Message::ServerClick) current.Reset();
    else if (message == Qorv::Message::ProfileLoaded) GetInfo();
}

void RankSystem::GetInfo() {
    Unbind();
    // A profile loaded again is a new start: its rank is taken silently, not paid as a rank-up.
    current.Reset();
    DataResource* record = ExtensionsBase::GetData<DataResource>(ReferenceType::Resources, expResourceId);
    if (!record) {
        Engine::Log::Error(ExtensionMethods::Format("{0}: no experience record '{1}', the rank does not follow it",
                                                    Description(), expResourceId),
                           this);
        return;
    }
    resource.Reset(record);
    Engine::Ref<RankSystem> self(this);
    resourceChanges = record->OnChangedItem.Connect([self] {
        if (RankSystem* service = self.Get()) service->OnExperienceUpdate();
    });
    OnExperienceUpdate();
}

void RankSystem::InitRanks() {
    ReferenceRanks* collection = Ranks();
    if (!collection) return;
    std::vector<std::shared_ptr<ReferenceRank>> list;
    for (const auto& rank : collection->List())
        if (rank) list.push_back(rank);
    if (list.size() < 2 || list.size() > 3) return;
    // Each generated rank is made from the two ranks below it, so that costs keep rising after
    // the designer's last rank (with three designer ranks as well as with two).
    for (size_t i = list.size() - 2; list.size() < static_cast<size_t>(LadderSize); ++i) {
        const ReferenceRank& left = *list[i];
        const ReferenceRank& right = *list[i + 1];
        std::shared_ptr<ReferenceRank> rank = left + right;
        rank->SetCost(NextCost(right.Cost()));
        rank->SetLevel(static_cast<int64_t>(i) + 3);
        list.push_back(std::move(rank));
    }
    collection->SetList(std::move(list));
}

IRank* RankSystem::RankInit() {
    DataResource* record = resource.Get();
    if (!record) return nullptr;
    const double experience = record->Value();
    IRank* rank = GetRank(experience);
    ReferenceRanks* collection = Ranks();
    if (!rank || !collection) return nullptr;
    const int64_t count = static_cast<int64_t>(collection->List().size());
    // The rank of level n sits at index n - 1, so its next one at index n; the last rank is its
    // own next.
    const int64_t level = rank->Level();
    IRank* next = GetRank(ClampToInt(level - 1 >= count - 1 ? level - 1 : level));
    const double nextCost = next ? next->Cost() : rank->Cost();
    rank->SetExpa(
        Clamper(static_cast<float>(rank->Cost()), static_cast<float>(experience), static_cast<float>(nextCost)));
    return rank;
}

void RankSystem::OnExperienceUpdate() {
    if (evaluating) {
        evaluateAgain = true;
        return;
    }
    evaluating = true;
    do {
        evaluateAgain = false;
        Evaluate();
    } while (evaluateAgain);
    evaluating = false;
}

void RankSystem::Evaluate() {
    IRank* rank = RankInit();
    if (!rank) return;
    IRank* previous = current.Get();
    if (rank == previous) {
        rank->OnUpdate().Invoke();
        return;
    }
    if (!previous) {
        current.Reset(rank);
        return;
    }

    const int64_t count = static_cast<int64_t>(Ranks() ? Ranks()->List().size() : 0);
    const int64_t level = rank->Level();
    // Every rank passed pays once, in rising order: the rank of level a + 1 sits at index a.
    for (int64_t a = std::max<int64_t>(previous->Level(), 0); level >= a + 1 && a < count; ++a) {
        IRank* passed = GetRank(static_cast<int>(a));
        if (passed && !passed->Rewards().Pay(Payer()))
            Engine::Log::Error(ExtensionMethods::Format("{0}: the rewards of rank {1} could not be paid", Description(),
                                                        passed->Level()),
                               this);
    }
    Event(Qorv::Message::RankUp, MessageParameters(rank));
    if (ExtensionsBase::Exists(Qorv::StaticType::EventsQueue))
        if (auto* queue = ExtensionsBase::Instance<IEventsQueue>(Qorv::StaticType::EventsQueue))
            queue->AddToQueue(Qorv::StaticType::UI, Qorv::Message::RequestPage, true,
                              MessageParameters(Page::LevelUp, rank));
    if (IAnalitycs* analitycs = Analitycs()) {
        Engine::ValueDict parameters;
        parameters.Set("level_id", Engine::Value(level));
        analitycs->SendEvent("level_unlock", parameters);
    }
    current.Reset(rank);
}

void RankSystem::Unbind() {
    resourceChanges.Disconnect();
    resource.Reset();
}

void RankSystem::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    if (!Ranks()) {
        Engine::Log::Error(Description() + ": no rank collection among the designer data", this);
        return;
    }
    InitRanks();
}

void RankSystem::OnDestroyed() {
    // The base also leaves the UI service's subscribers.
    StaticBehaviour::OnDestroyed();
    Unbind();
}

} // namespace Qorv
