#pragma once

#include "action/units/contracts/INetPlayer.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/bus/ISubscriber.h"
#include "core/bus/SubscriberSender.h"

namespace Qorv {

class ISync;
class IUnitController;

/// The network identity read from the unit's sync view (ISync, given by the network match
/// service) and its controller: IsMine from the controller; IsLocal, TeamID and NickName from the
/// sync; PlayerID is the sync's ViewID once the sync has been looked up, else 0. WeaponId is 0 and
/// LookPoint zero. Description: "[StaticPattern] ".
///
/// Without a sync view the unit is one of single play, built by a unit loader on this device: it
/// is local (it dies, respawns and reports it here), its team is the one SetTeamID gave, and its
/// name is empty. With a sync the team belongs to the sync and SetTeamID is not read.
class SimpleNetPlayer : public SceneBehaviourBase,
                        public SubscriberSender,
                        public INetPlayer,
                        public virtual ISubscriber {
public:
    std::string Description() const override { return "[StaticPattern] "; }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message, const MessageParameters&) override {}

    bool IsMine() const override;
    bool IsLocal() const override;
    int PlayerID() const override;
    int TeamID() const override;
    /// The team of single play (read while there is no sync view).
    void SetTeamID(int value) override { singleTeam = value; }
    int WeaponId() const override { return 0; }
    std::string NickName() const override;
    glm::vec3 LookPoint() const override { return glm::vec3(0.0f); }
    Engine::SceneObject* Transform() const override { return Owner(); }
    ISync* Sync() const override;
    void SetStats(StatisticParameter, float) override {}

private:
    IUnitController* Controller() const;

    mutable Engine::Ref<IUnitController> controller;
    mutable Engine::Ref<ISync> sync;
    int singleTeam = 0;
};

} // namespace Qorv
