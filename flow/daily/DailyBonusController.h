#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>

namespace Qorv {

class DataLong;
class DataResource;
class DataRewardCounter;

/// Decides when the daily bonus page opens: each time the base page is set, at least a day
/// (86,400 s) after the last bonus it stamps the time and queues RequestPage [Page::DailyBonus]
/// for the UI service one frame later; more than two days (172,800 s) away starts the reward
/// cycle over, and so does a place outside the cycle's rewards. The stamp is set when the page is
/// decided, not when the reward is taken.
///
/// The due bonus is also written down in the player's long record dataPendingId (1), which the
/// daily bonus window clears when it pays: a bonus decided but not yet taken (a restart before the
/// window came up) is offered again at the next visit of the base page instead of being lost.
/// Without that id (empty) nothing is written down.
///
/// Designer fields: "dataCounterId" ("rewards.counter.daily"), "dataTimeId"
/// ("resources.time.daily"), "dataPendingId" (empty).
class DailyBonusController : public SceneBehaviourBase, public ISubscriber {
public:
    /// Seconds after the last bonus from which the next one is due.
    static constexpr double DaySeconds = 86400.0;
    /// Seconds after the last bonus beyond which the cycle starts over.
    static constexpr double TwoDaysSeconds = 172800.0;

    std::string dataCounterId = "rewards.counter.daily";
    std::string dataTimeId = "resources.time.daily";
    std::string dataPendingId;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, dataCounterId);
        QORV_FIELD(v, dataTimeId);
        QORV_FIELD(v, dataPendingId);
    }

    std::string Description() const override;
    void SetDescription(const std::string& value) override;
    /// SetPage whose first Page is Base runs CheckDaily; anything else is ignored.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// The day rule (see the class). True when the page was queued.
    bool CheckDaily();
    /// Starts ShowReward.
    void OnChangeDaily();

protected:
    /// Subscribes to the UI service.
    void OnStarted() override;
    /// Leaves the UI service.
    void OnDestroyed() override;

private:
    /// One frame, then RequestPage [DailyBonus] queued for the UI service, sent at once.
    static Engine::Routine ShowReward(Engine::Ref<DailyBonusController> self);
    void QueuePage();
    DataLong* Pending();

    std::string description;
    Engine::RoutineHandle showRoutine;
};

} // namespace Qorv
