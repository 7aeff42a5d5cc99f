#pragma once

#include "action/weapons/contracts/IBand.h"
#include "core/bus/MessageParameters.h"
#include "core/components/SceneBehaviourBase.h"
#include "data/settings/Clamper.h"
#include "engine/Callbacks.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Qorv {
class ColliderInfo;
class DataLong;
class IRank;
class ReferenceRewardPlace;
class ReferenceRewardStats;
namespace BOTS {
class AI;
}
} // namespace Qorv

namespace Qorv::MABBEX {

class DataUnitMabbex;
class Recruiter;
class TimeBonusLogic;

/// One band of a round, on its leader's unit object: the leader and the member brains that follow
/// it, its statistics for rewards and analytics, its timed bonuses, its colour, nick, rank and place.
/// The round manager adds it when it equips a band leader (team 0 is the player's band, 1 to 9
/// the rivals). It reports its changes to the HUD (Message::Connected, Zoom, BattleInformation,
/// Disconnected), dies into neutral walkers, and for the player's band sends "player_run_finish".
///
/// Every band is shielded for its first 10 seconds. A member that turns neutral while the band
/// lives (a member that strayed too far from its point) leaves the band and frees its follow point,
/// so it is never in two bands.
class PlayerMabbex : public SceneBehaviourBase, public IBand {
public:
    /// The icon of the first shield.
    static constexpr const char* ShieldIcon = "UI/Icons/Bonuses/bonuses.shield.icon";

    /// Raised on every change of size and on death.
    Engine::Callbacks<> OnChange;
    /// Raised when a member is added.
    Engine::Callbacks<> OnChangeCollection;

    PlayerMabbex();
    ~PlayerMabbex() override;

    /// The members, plus 1 for the leader.
    int Count() const override;
    /// The leader controller's team (-1 without one).
    int Team() const;
    /// The members still there, in the order they joined.
    std::vector<BOTS::AI*> Members() const;

    /// Takes a member in: a recruited walker (not one spawned on request) brings countRecruit - 1
    /// more walkers at its place; then the zoom and "steal" + 1, or "recruit" = Count.
    void Add(BOTS::AI* member, bool steal);
    /// Lets a member go and frees its follow point.
    void Remove(BOTS::AI* member);
    /// Makes a unit a neutral walker again: no owner, no actions, the neutral skin and material,
    /// no recruiter, the "Neutral" layer. A member of this band leaves it.
    void SetNeutral(BOTS::AI* member);
    /// The band dies: every member turns neutral, the action sphere goes off, Message::Disconnected
    /// goes to the UI, and the player's band asks for Page::Respawn with (this band, the killer).
    void SetDead(PlayerMabbex* killer);

    /// Starts (or starts again, with its full duration) the timed bonus of a type: "speed",
    /// "radius", "x2", "magnet" or "shield". Parameters: the duration (first float), the kind's
    /// own floats, the icon (first sprite) and an effect id (first int, -1: none). Another type
    /// starts nothing.
    void StartBonus(const std::string& type, const MessageParameters& parameters);
    /// Called by a bonus whose time ran out: its effect goes; the glow goes when no bonus runs.
    void EndBonus(const std::string& type);
    /// The running bonus of a type, or nullptr.
    TimeBonusLogic* Bonus(const std::string& type) const;

    /// The leader's speed and every member's speed setting.
    void SetSpeed(float value);
    /// The action sphere's radius.
    void SetRadius(float radius);
    void SetCountRecruit(int count) { countRecruit = count; }
    int CountRecruit() const { return countRecruit; }

    void SetStat(const std::string& key, double value) { stats[key] = value; }
    void IncrementStat(const std::string& key, double value) { stats[key] += value; }
    /// A statistic, 0 when missing.
    double Stat(const std::string& key) const;

    /// The final place when it is set (above 0), else the live place from 1.
    int Position();
    void SetPosition(int value) { position = value; }
    /// Computed once: the player's current rank, or for a rival the rank of the player's
    /// experience times a random factor in [0.75, 1.75].
    IRank* Rank();
    /// The rewards-by-place record of the place (-1 for a dead band), else that of place 4, else
    /// nullptr.
    ReferenceRewardPlace* RewardPlace();
    /// Made once: a copy of "rewards.result" that reads this band's statistics (and "place" =
    /// 10 - Position); nullptr without that record.
    ReferenceRewardStats* Reward();
    /// The end-of-round report of the player's band ("player_run_finish"); other bands do nothing.
    void Final(bool timeout);

    glm::vec4 Color() const { return color; }
    const std::string& Nick() const { return nick; }
    void SetNick(std::string value) { nick = std::move(value); }
    Engine::SceneObject* Root() const { return root.Get(); }
    bool Shield() const { return shield; }
    void SetShield(bool value) { shield = value; }
    bool IsDead() const { return isDead; }
    bool Inited() const { return inited; }
    bool BigStart() const { return bigStart; }
    bool IsMine() const { return isMine; }
    const Clamper& ZoomConstraints() const { return zoomConstraints; }
    const std::unordered_map<std::string, double>& Stats() const { return stats; }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void SendZoom();
    // Neutral again, without leaving the band's list.
    void Neutralize(BOTS::AI* member);
    ColliderInfo* Info();
    Recruiter* GetRecruiter();
    DataUnitMabbex* NeutralSkin();
    void Send(Qorv::Message message, const MessageParameters& parameters);

    std::vector<Engine::Ref<BOTS::AI>> controllers;
    int countRecruit = 1;
    Clamper zoomConstraints{1.0f, 1.0f, 200.0f};
    glm::vec4 color{1.0f};
    Engine::Ref<ColliderInfo> colliderInfo;
    Engine::Ref<Recruiter> recruiter;
    Engine::Ref<DataLong> dataMaxCount;
    Engine::Ref<DataLong> dataPeoplesBonus;
    Engine::Ref<DataLong> dataKillsSessionCount;
    Engine::Ref<DataLong> dataKillsCount;
    std::string nick;
    std::unordered_map<std::string, double> stats;
    std::map<std::string, std::unique_ptr<TimeBonusLogic>> bonuses;
    Engine::Ref<Engine::SceneObject> effectBonus;
    Engine::Ref<Engine::SceneObject> rootBonusEffect;
    std::map<std::string, Engine::Ref<Engine::SceneObject>> bonusEffects;
    bool bigStart = false;
    bool isMine = false;
    Engine::Ref<IRank> rank;
    bool rankComputed = false;
    int position = -1;
    bool shield = false;
    std::shared_ptr<ReferenceRewardStats> reward;
    bool rewardMade = false;
    Engine::Ref<Engine::SceneObject> root;
    bool inited = false;
    bool isDead = false;
};

} // namespace Qorv::MABBEX
