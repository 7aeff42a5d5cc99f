#pragma once

#include "action/units/contracts/INetPlayer.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/bus/ISubscriber.h"
#include "core/bus/SubscriberSender.h"
#include "engine/Fields.h"

#include <string>

namespace Qorv {

class IUnitController;

/// The network identity of single-device rounds: it keeps its own player number, team and name.
/// It is this device's own when its team is 0, and always local; it has no sync view. When it
/// starts its name becomes "Player " and the team number. Description: "[StaticPattern] ".
/// Designer fields: "PlayerID", "TeamID", "NickName".
class SingleNetPlayer : public SceneBehaviourBase,
                        public SubscriberSender,
                        public INetPlayer,
                        public virtual ISubscriber {
public:
    void DeclareFields(Engine::FieldVisitor& v) {
        v.Field("PlayerID", playerID);
        v.Field("TeamID", teamID);
        v.Field("NickName", nickName);
    }

    std::string Description() const override { return "[StaticPattern] "; }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message, const MessageParameters&) override {}

    bool IsMine() const override { return teamID == 0; }
    bool IsLocal() const override { return true; }
    int PlayerID() const override { return playerID; }
    void SetPlayerID(int value) { playerID = value; }
    int TeamID() const override { return teamID; }
    void SetTeamID(int value) override { teamID = value; }
    int WeaponId() const override { return 0; }
    std::string NickName() const override { return nickName; }
    void SetNickName(std::string value) { nickName = std::move(value); }
    glm::vec3 LookPoint() const override { return glm::vec3(0.0f); }
    Engine::SceneObject* Transform() const override { return Owner(); }
    ISync* Sync() const override { return nullptr; }
    void SetStats(StatisticParameter, float) override {}

protected:
    void OnStarted() override { nickName = "Player " + std::to_string(teamID); }

private:
    int playerID = 0;
    int teamID = 0;
    std::string nickName;
};

} // namespace Qorv
