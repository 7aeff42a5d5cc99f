#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "data/contracts/IRank.h"
#include "data/contracts/IRankSystem.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <string>

namespace Qorv {

class DataResource;
class ReferenceRanks;

/// The rank service (StaticType::RankSystem): the player's rank follows the experience resource.
/// At start it takes the designer ranks (ReferenceType::Ranks) and, when the designer gave two or
/// three, extends them to a ladder of 100. From Message::ProfileLoaded on (heard through the UI
/// service) every change of the experience record re-evaluates the rank: a higher rank pays the
/// rewards of every rank passed, in rising order, and any new rank is broadcast as
/// Message::RankUp (its layout in core/bus/Message.h), queued as the Page::LevelUp page and reported
/// as "level_unlock". The first evaluation after the profile loads, and the first after
/// Message::ServerClick, only takes the rank.
///
/// Designer field: "expResourceId" (the experience record's id, "resources.experience").
class RankSystem : public StaticBehaviour, public IRankSystem {
public:
    /// The number of ranks of the generated ladder.
    static constexpr int LadderSize = 100;

    /// The id of the experience record among the player's resources.
    std::string expResourceId = "resources.experience";

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, expResourceId);
    }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::RankSystem; }

    /// The current rank; nullptr until the profile has loaded and after Message::ServerClick.
    IRank* Current() override { return current.Get(); }
    /// The rank at the index held inside the list; nullptr while there are no ranks.
    IRank* GetRank(int index) override;
    /// The last rank whose cost the experience reaches (ranks cost more along the list); the first
    /// rank below the second rank's cost.
    IRank* GetRank(double expa) override;

    /// Message::ServerClick forgets the current rank; Message::ProfileLoaded runs GetInfo.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Binds the experience record and evaluates the rank once. Binding again (a profile loaded
    /// twice) replaces the earlier binding.
    void GetInfo();
    /// Extends a designer list of two or three ranks to LadderSize ranks, in memory.
    void InitRanks();
    /// The rank the experience reaches, with its bar (Expa) written; nullptr without a bound
    /// experience record or without ranks.
    IRank* RankInit();
    /// The experience changed: re-evaluates the rank (see the class).
    void OnExperienceUpdate();

    /// The designer ranks, looked up while none is held.
    ReferenceRanks* Ranks();
    /// The bound experience record, or nullptr.
    DataResource* Resource() const { return resource.Get(); }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void Evaluate();
    void Unbind();

    Engine::Ref<DataResource> resource;
    Engine::Connection resourceChanges;
    Engine::Ref<ReferenceRanks> ranks;
    Engine::Ref<IRank> current;
    // An evaluation that pays rewards may change the experience itself (a rank that rewards
    // experience): the change is evaluated after the running one instead of inside it, where the
    // old rank is still current and its rewards would be paid twice.
    bool evaluating = false;
    bool evaluateAgain = false;
};

} // namespace Qorv
