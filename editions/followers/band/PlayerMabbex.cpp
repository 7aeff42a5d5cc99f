/*
 * Runs one band of a round: its leader, its followers, its timed bonuses and its results.
 * OnStarted joins the band to the UI and the game manager; after that, Add and Remove change the
 * follower list and pass each change on through SendZoom and the change events. SetDead frees the
 * followers and closes the band to a second death. The stats gathered on the way feed Reward and
 * Final. Followers are held by references that turn empty when a unit goes, so the list is
 * filtered wherever it is read.
 */
#include "editions/followers/band/PlayerMabbex.h"

#include "action/units/bots/AI.h"
#include "action/units/contracts/IUnitController.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "action/units/contracts/IAIDispacther.h"
#include "core/contracts/IAnalitycs.h"
#include "core/contracts/IEffects.h"
#include "core/contracts/IGameManager.h"
#include "core/types/Page.h"
#include "data/DataLookups.h"
#include "data/contracts/IRank.h"
#include "data/contracts/IRankSystem.h"
#include "data/player/DataLong.h"
#include "data/player/DataResource.h"
#include "data/player/DataString.h"
#include "data/rewards/ReferenceRewardPlace.h"
#include "data/rewards/ReferenceRewardStats.h"
#include "data/rewards/ReferenceRewardsPlace.h"
#include "editions/followers/bonuses/TimeBonusLogic.h"
#include "editions/followers/bonuses/TimeBonusMagnet.h"
#include "editions/followers/bonuses/TimeBonusRadius.h"
#include "editions/followers/bonuses/TimeBonusShield.h"
#include "editions/followers/bonuses/TimeBonusSpeed.h"
#include "editions/followers/bonuses/TimeBonusX2.h"
#include "editions/followers/data/DataObjectsMabbex.h"
#include "editions/followers/units/Attacker.h"
#include "editions/followers/units/CustomizerMabbex.h"
#include "editions/followers/units/Recruiter.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace Qorv::MABBEX {

namespace {

// Existence is checked before the instance is asked for, so a service that is not registered gives
// nullptr and callers can skip that step.
template <class T>
T* Service(StaticType type) {
    return ExtensionsBase::Exists(type) ? ExtensionsBase::Instance<T>(type) : nullptr;
}

IGameManager* Manager() { return Service<IGameManager>(StaticType::GameManager); }

ColliderInfo* InfoOf(BOTS::AI* member) {
    Engine::SceneObject* unit = member ? member->UnitObject() : nullptr;
    return unit ? unit->GetComponent<ColliderInfo>() : nullptr;
}

void PutOnNeutral(Engine::SceneObject* object) {
    const int layer = Engine::LayerMask::NameToLayer("Neutral");
    // A negative layer means the name is not known; the object then keeps the layer it has.
    if (object && layer >= 0) object->SetLayer(layer);
}

std::unique_ptr<TimeBonusLogic> MakeBonus(const std::string& type) {
    if (type == "speed") return std::make_unique<TimeBonusSpeed>();
    if (type == "radius") return std::make_unique<TimeBonusRadius>();
    if (type == "x2") return std::make_unique<TimeBonusX2>();
    if (type == "magnet") return std::make_unique<TimeBonusMagnet>();
    if (type == "shield") return std::make_unique<TimeBonusShield>();
    // An unknown type makes StartBonus return early, before anything is counted or shown.
    return nullptr;
}

} // namespace

PlayerMabbex::PlayerMabbex() = default;
PlayerMabbex::~PlayerMabbex() = default;

ColliderInfo* PlayerMabbex::Info() {
    // The component is looked up once and kept; when the reference is empty, the next call looks
    // again.
    if (!colliderInfo.Get() && Owner()) colliderInfo.Reset(Owner()->GetComponent<ColliderInfo>());
    return colliderInfo.Get();
}

Recruiter* PlayerMabbex::GetRecruiter() {
    if (!recruiter.Get() && Owner()) recruiter.Reset(Owner()->GetComponentInChildren<Recruiter>(true));
    return recruiter.Get();
}

DataUnitMabbex* PlayerMabbex::NeutralSkin() {
    auto* skins = ExtensionsBase::GetDatas<DataUnitsMabbex>(ReferenceType::Units);
    return skins ? skins->Neutral() : nullptr;
}

void PlayerMabbex::Send(Qorv::Message message, const MessageParameters& parameters) {
    // Without a UI the message is dropped, so the band logic runs the same with or without one.
    if (ExtensionsBase::Exists(StaticType::UI)) ExtensionsBase::Reaction(StaticType::UI, message, parameters);
}

// The leader is not in the list, hence the + 1. With three entries of which one unit is gone the
// result is 2 + 1 = 3, and a band with no followers counts 1.
int PlayerMabbex::Count() const {
    const auto alive = std::count_if(controllers.begin(), controllers.end(), [](const auto& m) { return m.Get() != nullptr; });
    return static_cast<int>(alive) + 1;
}

int PlayerMabbex::Team() const {
    // A const method cannot fill the cached reference, so an empty one is bypassed with a direct
    // lookup. No controller gives -1, the neutral team.
    ColliderInfo* info = colliderInfo.Get();
    if (!info && Owner()) info = Owner()->GetComponent<ColliderInfo>();
    IUnitController* controller = info ? info->PController() : nullptr;
    return controller ? controller->Team() : -1;
}

// Gives a separate list of the live followers, so a caller can loop over it while the band's own
// list changes.
std::vector<BOTS::AI*> PlayerMabbex::Members() const {
    std::vector<BOTS::AI*> out;
    for (const auto& m : controllers)
        if (BOTS::AI* live = m.Get()) out.push_back(live);
    return out;
}

double PlayerMabbex::Stat(const std::string& key) const {
    auto it = stats.find(key);
    return it == stats.end() ? 0.0 : it->second;
}

// ---- life ----

void PlayerMabbex::OnStarted() {
    ColliderInfo* info = Info();
    Engine::SceneObject* model = info ? info->Model() : nullptr;
    if (model) {
        Engine::SceneObject* point = model->GetWorld()->CreateObject("UI_Point", model);
        point->SetLocalPosition(glm::vec3(0.0f, 4.0f, 0.0f));
        root.Reset(point);
    }
    if (IGameManager* manager = Manager()) color = manager->GetColor(Team());
    IUnitController* controller = info ? info->PController() : nullptr;
    isMine = controller && controller->IsMine();
    if (isMine) {
        dataMaxCount.Reset(ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, "longs.peoples.max"));
        dataPeoplesBonus.Reset(ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, "longs.peoples.bonus"));
        auto* login = ExtensionsBase::GetData<DataString>(ReferenceType::Strings, "strings.login");
        nick = login ? login->Value() : std::string();
        if (nick.find("Player") != std::string::npos) nick = "Player_0";
        // Noted at the start because the manager sets this long back to 0 when the round ends,
        // while Final still reports it.
        bigStart = dataPeoplesBonus.Get() && dataPeoplesBonus.Get()->Value() > 0;
    }
    // Colour, ownership and nick are set by now, so a listener that reads the band on this message
    // finds them filled in.
    Send(Message::Connected, MessageParameters(this));
    if (IGameManager* manager = Manager()) manager->AddPlayer(Owner());
    dataKillsCount.Reset(ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, "longs.kills"));
    dataKillsSessionCount.Reset(ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, "longs.kills.session"));
    if (DataLong* session = dataKillsSessionCount.Get()) session->Set(0);
    if (model) {
        // Must come before StartBonus below, which switches this glow on.
        effectBonus.Reset(model->FindChild("BonusEffect"));
        rootBonusEffect.Reset(model->FindChild("VFX"));
    }
    Engine::UI::Sprite icon;
    icon.path = ShieldIcon;
    // Each band starts with a shield. The int32_t -1 is the effect id and means no effect is
    // played; the explicit type matters because StartBonus finds its parameters by type. This
    // start also counts in the "bonus" statistic.
    StartBonus("shield", MessageParameters(10.0f, icon, int32_t{-1}));
    if (model) model->SetLocalScale(glm::vec3(1.1f));
    inited = true;
}

void PlayerMabbex::OnDestroyed() {
    Send(Message::Disconnected, MessageParameters(int32_t{Team()}));
    if (IGameManager* manager = Manager()) manager->RemovePlayer(Owner());
    // The routines stop; no end step runs.
    for (auto& [type, bonus] : bonuses) bonus->Stop(Info());
}

// ---- members ----

void PlayerMabbex::Add(BOTS::AI* member, bool steal) {
    if (!member) return;
    if (!steal) {
        // A recruit not marked as spawned brings company: the loop runs countRecruit - 1 times, so
        // a value of 3 asks for two more bots at its place and 1 asks for none. Stolen members
        // skip this.
        ColliderInfo* info = InfoOf(member);
        if (info && !info->Spawned())
            if (auto* dispatcher = Service<IAIDispacther>(StaticType::AIDispatcher))
                for (int i = 1; i < countRecruit; ++i) dispatcher->SpawnBots(member->UnitObject()->Position(), 1);
    }
    controllers.emplace_back(member);
    SendZoom();
    OnChange.Invoke();
    OnChangeCollection.Invoke();
    // The two statistics work differently: "steal" grows by one each time, while "recruit" is
    // overwritten with the band's size after the latest recruit, leader included, so the first
    // recruit of a lone leader sets 2.
    if (steal) IncrementStat("steal", 1.0);
    else SetStat("recruit", Count());
}

void PlayerMabbex::Remove(BOTS::AI* member) {
    const auto before = controllers.size();
    // Entries whose unit is gone are swept out in the same pass, so a call with nullptr still
    // tidies the list; the recruiter is told only when there is a member to name.
    std::erase_if(controllers, [member](const auto& m) { return !m.Get() || m.Get() == member; });
    SendZoom();
    if (before != controllers.size() && member)
        if (Recruiter* own = GetRecruiter()) own->Remove(member->MainTarget());
    OnChange.Invoke();
}

// Turns a follower back into a neutral walker but leaves the list alone. That lets SetDead free
// everyone and clear the list once, while SetNeutral removes a single entry. A unit without a
// ColliderInfo only loses its owner and actions.
void PlayerMabbex::Neutralize(BOTS::AI* member) {
    if (!member) return;
    member->SetOwner(nullptr);
    member->ClearActions();
    ColliderInfo* info = InfoOf(member);
    if (!info) return;
    if (DataUnitMabbex* skin = NeutralSkin())
        if (auto* customizer = dynamic_cast<CustomizerMabbex*>(info->Customizer()))
            customizer->SetData(skin, skin->Reference() ? skin->Reference()->Material() : nullptr);
    if (auto* attacker = dynamic_cast<Attacker*>(info->Attacker())) {
        attacker->SetRecruiter(nullptr);
        attacker->SetOwner(nullptr);
        // The attacker's object is put on the neutral layer separately from the unit's own object
        // below.
        PutOnNeutral(attacker->Owner());
    }
    PutOnNeutral(info->Owner());
}

void PlayerMabbex::SetNeutral(BOTS::AI* member) {
    Neutralize(member);
    const bool listed = std::any_of(controllers.begin(), controllers.end(), [member](const auto& m) { return m.Get() == member; });
    // A member that is not listed is made neutral without a zoom update or a change event.
    if (listed) Remove(member);
}

void PlayerMabbex::SetDead(PlayerMabbex* killer) {
    if (isDead) return;
    // Set before anything else so that a repeated call returns at once; RewardPlace also reads it
    // to pick the reward for the dead.
    isDead = true;
    if (Owner()) Owner()->SetName(Owner()->Name() + " (Dead)");
    for (BOTS::AI* member : Members()) Neutralize(member);
    controllers.clear();
    SendZoom();
    OnChange.Invoke();
    if (Recruiter* own = GetRecruiter()) own->Owner()->SetActive(false);
    Send(Message::Disconnected, MessageParameters(int32_t{Team()}));
    if (isMine) Send(Message::RequestPage, MessageParameters(Page::Respawn, this, killer));
}

void PlayerMabbex::SendZoom() {
    const int count = Count();
    // The size is held to 1 to 200 and mapped to 0 to 1: 1 gives 0, 100 gives 99 / 199, about 0.5,
    // and 200 or more gives 1. It is sent for the player's own band only, at sizes divisible by
    // 10.
    zoomConstraints.current = static_cast<float>(std::clamp(count, 1, 200));
    if (isMine && count % 10 == 0)
        Send(Message::Zoom, MessageParameters((zoomConstraints.current - 1.0f) / 199.0f));
    ColliderInfo* info = Info();
    if (auto* customizer = info ? dynamic_cast<CustomizerMabbex*>(info->Customizer()) : nullptr)
        customizer->EnableCrown(Position() == 1);
}

// ---- bonuses ----

TimeBonusLogic* PlayerMabbex::Bonus(const std::string& type) const {
    // Uses find, since operator[] would insert an empty pointer that the loops in EndBonus and
    // OnDestroyed would then dereference.
    auto it = bonuses.find(type);
    return it == bonuses.end() ? nullptr : it->second.get();
}

// One bonus object is kept per type and reused. Its sprite is taken from the parameters only when
// it is first made; a later pick-up of the same type stops the running bonus and starts it again
// with the new parameters.
void PlayerMabbex::StartBonus(const std::string& type, const MessageParameters& parameters) {
    TimeBonusLogic* bonus = Bonus(type);
    if (!bonus) {
        std::unique_ptr<TimeBonusLogic> made = MakeBonus(type);
        if (!made) return;
        made->SetSprite(ExtensionMethods::Get<Engine::UI::Sprite>(parameters, 0));
        bonus = made.get();
        bonuses[type] = std::move(made);
    }
    bonus->Stop(Info());
    bonus->Start(Info(), parameters);
    const int effectId = ExtensionMethods::Get<int32_t>(parameters, 0);
    // FindValue tells a missing id from a given one: without any int32_t in the parameters, no
    // effect is shown.
    if (parameters.FindValue(&ParameterDetail::TypeOf<int32_t>, 0) && effectId != -1) {
        // The effect object is kept per type and switched back on at the next start. A new one is
        // played only when the kept reference is empty, so a different id does not replace an
        // effect that still exists.
        Engine::SceneObject* effect = bonusEffects[type].Get();
        if (!effect)
            if (auto* service = Service<IEffects>(StaticType::Effects)) {
                Engine::SceneObject* under = rootBonusEffect.Get() ? rootBonusEffect.Get() : Owner();
                effect = service->Play(effectId, under->Position(), glm::quat(1, 0, 0, 0));
                if (effect) {
                    // After moving under the new parent, the local position and rotation are reset
                    // so that the effect sits exactly on it and follows it.
                    effect->SetParent(under);
                    effect->SetLocalPosition(glm::vec3(0.0f));
                    effect->SetLocalRotation(glm::quat(1, 0, 0, 0));
                    bonusEffects[type].Reset(effect);
                }
            }
        if (effect) effect->SetActive(true);
    }
    IncrementStat("bonus", 1.0);
    if (Engine::SceneObject* glow = effectBonus.Get()) glow->SetActive(true);
    if (isMine) Send(Message::BattleInformation, MessageParameters(bonus));
}

void PlayerMabbex::EndBonus(const std::string& type) {
    if (Engine::SceneObject* effect = bonusEffects[type].Get()) effect->SetActive(false);
    // The glow is shared by all types and goes out when no bonus is active. The ending bonus must
    // already report itself inactive here, or it keeps the glow on.
    const bool running = std::any_of(bonuses.begin(), bonuses.end(), [](const auto& b) { return b.second->Active(); });
    if (!running)
        if (Engine::SceneObject* glow = effectBonus.Get()) glow->SetActive(false);
}

void PlayerMabbex::SetSpeed(float value) {
    ColliderInfo* info = Info();
    if (IUnitController* controller = info ? info->PController() : nullptr) controller->SetSpeed(value);
    // Followers get the value through their own speed setting, the leader through its controller
    // above. Only members present now are changed; one that joins later is not touched by this
    // call.
    for (BOTS::AI* member : Members())
        if (Clamper* speed = member->SpeedSetting()) speed->current = value;
}

void PlayerMabbex::SetRadius(float radius) {
    if (Recruiter* own = GetRecruiter()) own->SetRadius(radius);
}

// ---- place, rank and rewards ----

int PlayerMabbex::Position() {
    // A settled final place wins over the live one. The manager counts live places from 0 and
    // gives -1 for a band not in the round, so the + 1 yields 1 for the first band and 0 for no
    // place.
    if (position > 0) return position;
    IGameManager* manager = Manager();
    return manager ? manager->GetPosition(this) + 1 : 0;
}

IRank* PlayerMabbex::Rank() {
    if (rankComputed) return rank.Get();
    // Marked before the lookup, so the outcome stays the same for the band's life, even when it is
    // nullptr. For rivals this also keeps the random draw below from giving a new rank on every
    // call.
    rankComputed = true;
    auto* ranks = Service<IRankSystem>(StaticType::RankSystem);
    if (!ranks) return nullptr;
    if (isMine) {
        rank.Reset(ranks->Current());
    } else {
        auto* experience = ExtensionsBase::GetData<DataResource>(ReferenceType::Resources, "resources.experience");
        const double value = experience ? experience->Value() : 0.0;
        // A rival is ranked near the player: with 1000 experience the value drawn lies between 750
        // and 1750.
        rank.Reset(ranks->GetRank(value * static_cast<double>(Engine::Random::Range(0.75f, 1.75f))));
    }
    return rank.Get();
}

ReferenceRewardPlace* PlayerMabbex::RewardPlace() {
    auto* places = ExtensionsBase::GetRefs<ReferenceRewardsPlace>(ReferenceType::RewardsPlace);
    if (!places) return nullptr;
    const int64_t key = isDead ? -1 : Position();
    const auto& byPlace = places->ItemsByPlace();
    auto it = byPlace.find(key);
    // Keys without an entry of their own share entry 4: if there is none for 7, place 7 gets the
    // reward of 4, and so does the dead key -1 when it is not listed.
    if (it == byPlace.end()) it = byPlace.find(4);
    return it == byPlace.end() ? nullptr : it->second.get();
}

ReferenceRewardStats* PlayerMabbex::Reward() {
    if (!rewardMade) {
        rewardMade = true;
        if (auto* result = ExtensionsBase::GetRef<ReferenceRewardStats>(ReferenceType::Rewards, "rewards.result")) {
            // Works on a clone because the band's statistics are written into it, which must not
            // alter the shared designer entry. The place is scored once, at the first call: first
            // place gives 10 - 1 = 9, tenth gives 0.
            reward = result->Clone();
            SetStat("place", 10.0 - Position());
        }
    }
    // The statistics as they stand now: later changes still count.
    if (reward) reward->SetDictionary(stats);
    return reward.get();
}

void PlayerMabbex::Final(bool timeout) {
    if (!isMine) return;
    // The record is raised before the analytics check, so it is kept even when there is no
    // analytics service.
    if (DataLong* max = dataMaxCount.Get(); max && max->Value() < Count()) max->Set(Count());
    auto* analytics = Service<IAnalitycs>(StaticType::Analitycs);
    if (!analytics) return;
    IPayer* payer = Payer();
    Engine::ValueDict event;
    event.Set("finish_reason", Engine::Value(std::string(timeout ? "timeout" : "death")));
    event.Set("player_result", Engine::Value(int32_t{Count()}));
    // Reads the settled place directly, without the live fallback of Position(); it is 0 while
    // none is set.
    event.Set("player_place", Engine::Value(int32_t{position}));
    DataLong* session = dataKillsSessionCount.Get();
    event.Set("kills", Engine::Value(int64_t{session ? session->Value() : 0}));
    event.Set("big_start", Engine::Value(bigStart));
    auto* skins = ExtensionsBase::GetDatas<DataUnitsMabbex>(ReferenceType::Units);
    DataUnitMabbex* skin = skins ? skins->Current() : nullptr;
    event.Set("skin_name", Engine::Value(skin ? skin->ReferenceId() : std::string()));
    ReferenceRewardPlace* place = RewardPlace();
    event.Set("experience", Engine::Value(place ? place->GetAmount(payer) : 0.0));
    // Must run before the loop over stats below, because the first call to Reward may add the
    // "place" statistic that the loop then reports as "stat_place".
    ReferenceRewardStats* stat = Reward();
    event.Set("reward", Engine::Value(stat ? stat->GetAmount(payer) : 0.0));
    for (const auto& [key, value] : stats) event.Set("stat_" + key, Engine::Value(value));
    analytics->SendEvent("player_run_finish", event);
}

} // namespace Qorv::MABBEX
