#pragma once

#include "action/units/contracts/IUnitController.h"
#include "core/types/Page.h"
#include "data/settings/Clamper.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/AssetReference.h"
#include "editions/followers/bonuses/DataUnitGift.h"
#include "flow/game/GameManager.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Material;
class SceneObject;
} // namespace Engine

namespace Qorv {
class ColliderInfo;
class ReferencePriceAds;
} // namespace Qorv

namespace Qorv::MABBEX {

class Attacker;
class DataEffectMabbex;
class DataUnitMabbex;
class PlayerMabbex;
class UnitGift;

/// The follower-gathering edition's round manager (StaticType::GameManager, on the game manager
/// base). Here: the units made from skins, the display group of the player's band on the base page
/// (the leader and rows of followers), the leader effects shown on it, the equipment of a unit for
/// a round (identity, controller, action and attack spheres, layers), the team colours, materials
/// and recruit effects, and the bands of the round with their live places.
///
/// Teams: -1 is a neutral walker, 0 the player's band, 1 to 9 the rival bands. A team outside an
/// array takes entry 0. The physics layers and their matrix are designer data ("layers"), applied
/// when the manager is created.
///
/// A round starts on Message::ToBattle: the display group becomes the player's band (team 0), its
/// followers taken in by the leader's recruiter, and the round timer counts `timer` seconds down,
/// sending Message::Timer every second and the time informer at 60, 30, 10 and 3, 2, 1 seconds
/// left (with `timeSounds`). At 0 the round ends (Message::GamePhase [Result]), the bands are
/// ranked and the result page is asked for with them. The result and respawn pages end the round
/// too (EndGame). The display group is rebuilt on the base page, never during a round. A round
/// started straight after one that ended (a continue after death) first clears the last round as
/// the base page would: its bands and their members go, and the group is built anew for the
/// current skin, so the dead leader is never equipped again.
///
/// After a round, every `dataLongAdsOnEndBattleId` closed result pages (Message::ToHangar without
/// a rewarded double) bring the interstitial (`priceBattleCompleteAds`); an interval of 0 or less
/// means never.
///
/// Designer fields after the base's: "colors", "materials", "effects", "canStop", "actionRadius",
/// "layers", "timer", "timeSounds", "dataResourceResultCloseCountId", "dataLongAdsOnEndBattleId",
/// "priceBattleCompleteAds", "bonuses", "bonusesTimer", "bonusesRandom", "bonusesMax",
/// "dataUnitGifts", "giftsCount", "giftTemplate".
///
/// The bonus spawner runs through the round: a tick every `bonusesTimer` seconds, from the start,
/// lays up to three bonuses from `bonuses` at free neutral spawn points while fewer than
/// `bonusesMax` lie on the ground. The bonuses left from a round go before the next one starts.
///
/// The gift spawner lays, once a round, one gift a frame at free neutral spawn points: 3 to 7 of
/// them (the whole part of a draw in `giftsCount`), each a weighted pick among the gifts whose skin
/// the player cannot have yet; none when every such skin is available. The base page destroys them.
///
/// The base page also congratulates, once each, every skin that became available (through the
/// events queue, Page::Congratulation), and a frame later the leaderboard whose place improved
/// most since the last visit (CheckTops, Page::CongratulationReward [top, places gained]).
class GameManagerMabbex : public GameManager {
public:
    using GameManager::SetCurrent;

    /// Radius of a unit's attack sphere, whose centre stands half of it above the unit.
    static constexpr float AttackRadius = 2.0f;

    std::vector<glm::vec4> colors;
    std::vector<Engine::MaterialReference> materials;
    std::vector<int> effects;
    bool canStop = true;
    float actionRadius = 8.0f;
    Engine::PhysicsLayers layers;
    /// The round's length in seconds.
    int timer = 120;
    /// The countdown's sound ids.
    std::vector<int> timeSounds;
    /// The resource that counts the result pages closed without a rewarded double.
    std::string dataResourceResultCloseCountId = "resources.resultCloseCount";
    /// The long that holds the number of closes between two interstitials.
    std::string dataLongAdsOnEndBattleId = "longs.adsonendbattle";
    std::shared_ptr<ReferencePriceAds> priceBattleCompleteAds;
    /// The pick-up bonus templates (resource paths) the round scatters.
    std::vector<std::string> bonuses;
    /// Seconds between two ticks of the bonus spawner.
    float bonusesTimer = 10.0f;
    /// The range of a tick's draw: a tick lays one bonus for each whole number below the draw.
    Clamper bonusesRandom{0.0f, 1.0f, 3.0f};
    /// A tick that starts with this many bonuses on the ground lays none.
    int bonusesMax = 20;
    /// The skin gifts a round may lay out.
    std::vector<DataUnitGift> dataUnitGifts;
    /// The range of the number of gifts of a round (its whole part).
    Clamper giftsCount{3.0f, 8.0f, 8.0f};
    /// The gift template (a resource path).
    std::string giftTemplate = "mabbex/Prefabs/Gifts/unit_gift";

    void DeclareFields(Engine::FieldVisitor& v);

    /// The registered manager as this class, or nullptr.
    static GameManagerMabbex* Find();

    /// A unit object made from the skin's template, named after the skin's designer id and dressed
    /// in it (a neutral skin in team 0's material); nullptr when the template cannot be made.
    ColliderInfo* InstantiateUnit(DataUnitMabbex* skin);
    /// Builds the display group of the skin (see the class); nullptr clears it.
    void SetCurrent(DataUnitMabbex* skin);
    /// Plays a leader effect on the display leader; a permanent effect stays on it, replacing the
    /// one shown before (which goes back to its pool).
    void DrawEffect(DataEffectMabbex* effect);

    IUnitController* PrepareToBattle(Engine::SceneObject* object, const std::string& dataUnitId, bool isMe,
                                     int team) override;
    void SetActionSphere(Engine::SceneObject* object, const std::string& dataUnitId, int team, float radius) override;
    /// A child "AttackSphere" with a trigger sphere of the radius centred radius / 2 above the
    /// unit, and its attacker.
    Attacker* SetAttackSphere(Engine::SceneObject* object, int team, float radius);

    glm::vec4 GetColor(int team) override;
    Engine::Material* GetMaterial(int team) override;
    /// The material of a team, shared.
    std::shared_ptr<Engine::Material> TeamMaterial(int team);
    /// Team 0: the player's current recruit effect (-1 without one); others: effects[team].
    int GetEffect(int team) override;

    /// The bands of the round: a band's object (its leader) joins once.
    void AddPlayer(Engine::SceneObject* player) override;
    void RemovePlayer(Engine::SceneObject* player) override;
    /// A band's live place from 0: bands alive before dead ones, larger bands first, ties in the
    /// order they joined; -1 for a band not in the round.
    int GetPosition(IPlayer* player) override;

    /// Starts a round (as Message::ToBattle does, without counting a session).
    void ToBattle();
    /// Ends the round: "longs.peoples.bonus" back to 0, the skin forgotten (the base page builds the
    /// group anew) and the round timer stopped. Nothing when no round runs.
    void EndGame();
    bool InRound() const { return inRound; }
    /// A result page closed without a rewarded double: the close counted, and at every interval-th
    /// close the interstitial, when there is an ads service to show one.
    void ShowADS();
    /// Forgets a bonus taken off the ground.
    void RemoveBonus(Engine::SceneObject* bonus) override;
    /// The bonus on the ground nearest to a place (the earlier on a tie), or nullptr.
    Engine::SceneObject* GetNearBonus(glm::vec3 position) override;
    /// Starts the round's gift spawner (again).
    void SpawnGifts();
    /// The gifts of the round still there, in the order laid.
    std::vector<UnitGift*> Gifts() const;
    /// The leaderboard check of the base page (see the class).
    void CheckTops();
    /// The bonuses on the ground, in the order laid.
    std::vector<Engine::SceneObject*> BonusesOnScene() const;
    /// The round's bands in ranking order: living before dead, larger first, ties in joining order.
    std::vector<PlayerMabbex*> GetPlayers() const;
    /// The end of a round's ranking: each band's final place from 1 in ranking order, then its
    /// final report; gives the ranked bands.
    std::vector<PlayerMabbex*> RankPlayers();

    /// The display group: the leader first, then the followers.
    std::vector<ColliderInfo*> Group() const;
    DataUnitMabbex* CurrentSkin() const { return current.Get(); }
    Engine::SceneObject* CurrentEffect() const { return currentEffect.Get(); }

    /// Message::SetPage [page] from the UI: the display group shown for the page (on the base page
    /// built for the current skin first); the result and respawn pages end the round.
    /// Message::ProfileLoaded from the profile: the display group of the player's current skin, and,
    /// while the router shows no page (the scene's launch), the base page asked for a frame later.
    /// Message::ItemClick [object, type] from a shop row, between rounds: a skin (ReferenceType::Units)
    /// is shown as the display group, a leader effect (ReferenceType::Effects) drawn on the leader.
    /// Message::ToBattle: "longs.sessions" + 1 and a round starts. Message::ToHangar: the display
    /// group goes. Message::GamePhase [Result]: the round ends.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// On the shop page the followers are hidden and the leader wears its high quality mesh;
    /// elsewhere the followers show and the leader wears its normal mesh.
    void ShowForPage(Page page);

protected:
    void OnCreated() override;
    /// Joins the profile's subscribers (the base joins the UI's).
    void OnStarted() override;
    /// Leaves both.
    void OnDestroyed() override;
    /// Bakes the scene's navigation mesh when its navigation service walks one and none is baked
    /// yet: once, when the scene starts, before any unit stands on the ground (a unit's body would
    /// cut a hole in it).
    void BakeNavigation();

private:
    void ClearGroup();
    // After a round, before the next one without the base page between: the last round's bands
    // and members destroyed, the group built anew for the current skin.
    void ResetLastRound();
    // Destroys the round's bands and their members, and forgets them.
    void DestroyBands();
    int GroupSize() const;
    void StopRound();
    // The round timer's step at n seconds left: the informer and its sound.
    void Inform(int left);
    static Engine::Routine StartBattle(Engine::Ref<GameManagerMabbex> self);
    static Engine::Routine Timer(Engine::Ref<GameManagerMabbex> self, int seconds);
    static Engine::Routine Bonuses(Engine::Ref<GameManagerMabbex> self);
    static Engine::Routine Gifts(Engine::Ref<GameManagerMabbex> self);
    static Engine::Routine CheckTopsLater(Engine::Ref<GameManagerMabbex> self);
    // A frame after the profile loaded, the base page asked for when the router shows none yet.
    static Engine::Routine OpenBasePage(Engine::Ref<GameManagerMabbex> self);
    // One gift on the ground; false when none could be laid.
    bool SpawnGift(const std::vector<size_t>& candidates);
    void ClearGifts();
    // The base page's congratulations on the skins that became available.
    void CongratulateSkins();
    // One tick of the bonus spawner.
    void SpawnBonuses();
    void ClearBonuses();

    std::vector<Engine::Ref<ColliderInfo>> group;
    Engine::Ref<DataUnitMabbex> current;
    Engine::Ref<Engine::SceneObject> currentEffect;
    int currentEffectId = -1;
    std::vector<Engine::Ref<Engine::SceneObject>> players;
    Engine::RoutineHandle startRoutine;
    Engine::RoutineHandle timerRoutine;
    Engine::RoutineHandle bonusesRoutine;
    Engine::RoutineHandle giftsRoutine;
    Engine::RoutineHandle topsRoutine;
    Engine::RoutineHandle launchRoutine;
    std::vector<Engine::Ref<UnitGift>> gifts;
    std::vector<Engine::Ref<Engine::SceneObject>> bonusesOnScene;
    bool inRound = false;
};

} // namespace Qorv::MABBEX
