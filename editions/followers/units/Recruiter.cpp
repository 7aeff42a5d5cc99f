/*
 * Grows a leader's band one unit at a time. A contact from the action sphere or from a band's
 * attack sphere ends in SetMine, which checks the rules, kills or steals where needed, takes a
 * follow point and rewires the unit's brain, team, layers, skin and attack sphere. OnStarted must
 * run first: it makes the root under which points are created and sets the ring counters. Points
 * move between the taken map and the free list, while the list of points made only grows.
 */
#include "editions/followers/units/Recruiter.h"

#include "action/units/bots/AI.h"
#include "action/units/bots/ActionsFactory.h"
#include "action/units/contracts/IAIDispacther.h"
#include "action/units/controllers/PController.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "core/contracts/IEffectSettings.h"
#include "core/contracts/IGameManager.h"
#include "core/contracts/ILocalization.h"
#include "core/contracts/ISounds.h"
#include "core/contracts/IUI.h"
#include "core/contracts/IVibrationSystem.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/EffectTarget.h"
#include "core/types/Page.h"
#include "content/audio/ISoundSettings.h"
#include "data/DataLookups.h"
#include "data/player/DataBool.h"
#include "data/player/DataLong.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/data/DataObjectMabbex.h"
#include "editions/followers/units/Attacker.h"
#include "editions/followers/units/CustomizerMabbex.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/LayerMask.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Qorv::MABBEX {

namespace {

template <class T>
T* Service(StaticType type) {
    return ExtensionsBase::Exists(type) ? ExtensionsBase::Instance<T>(type) : nullptr;
}

DataLong* Long(const char* id) { return ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, id); }

BOTS::AI* BrainOf(IUnitController* controller) { return controller ? dynamic_cast<BOTS::AI*>(controller->AI()) : nullptr; }

// A leader: no brain (the player's), or a brain with the main flag (a rival's).
bool IsLeader(BOTS::AI* brain) { return !brain || brain->Main(); }

// A name with no layer (a negative index) leaves the object on its present layer.
void PutOnLayer(Engine::SceneObject* object, const std::string& name) {
    const int layer = Engine::LayerMask::NameToLayer(name);
    if (object && layer >= 0) object->SetLayer(layer);
}

} // namespace

// Rows are centred on the leader and stand behind it: index 0 gives x = (0 - 2.5) * 2 = -5 and z =
// -2; index 7 is column 1 of the second row, so x = -3 and z = -4.
glm::vec3 Recruiter::FormationOffset(int index) {
    const int row = index / RowLength + 1;
    const int column = index % RowLength;
    return glm::vec3((static_cast<float>(column) - (RowLength - 1) * 0.5f) * Spacing, 0.0f,
                     -static_cast<float>(row) * Spacing);
}

// Stored for later recruits; members already in the band are not dressed again here.
void Recruiter::SetData(DataUnitMabbex* skin, std::shared_ptr<Engine::Material> value) {
    dataUnit.Reset(skin);
    material = std::move(value);
}

// Searches upwards from the leader, the parent of the sphere's object; with no parent, only the
// sphere is set.
void Recruiter::Init() {
    if (!Owner()) return;
    sphere.Reset(Owner()->GetComponent<Engine::SphereCollider>());
    Engine::SceneObject* leader = Owner()->Parent();
    if (!leader) return;
    pController.Reset(leader->GetComponentInParent<IUnitController>());
    player.Reset(leader->GetComponentInParent<PlayerMabbex>());
    if (auto* info = leader->GetComponentInParent<ColliderInfo>()) customizer.Reset(dynamic_cast<CustomizerMabbex*>(info->Customizer()));
}

BOTS::AI* Recruiter::AI() const { return BrainOf(pController.Get()); }

IAIDispacther* Recruiter::AIDispacther() {
    if (!aiDispacther.Get()) aiDispacther.Reset(Service<IAIDispacther>(StaticType::AIDispatcher));
    return aiDispacther.Get();
}

float Recruiter::Radius() const {
    Engine::SphereCollider* found = sphere.Get();
    return found ? found->Radius() : 0.0f;
}

void Recruiter::SetRadius(float radius) {
    if (Engine::SphereCollider* found = sphere.Get()) found->SetRadius(radius);
}

std::vector<Engine::SceneObject*> Recruiter::Positions() const {
    std::vector<Engine::SceneObject*> out;
    for (const auto& p : positions)
        if (Engine::SceneObject* live = p.Get()) out.push_back(live);
    return out;
}

std::vector<Engine::SceneObject*> Recruiter::FreePositions() const {
    std::vector<Engine::SceneObject*> out;
    for (const auto& p : freeTranforms)
        if (Engine::SceneObject* live = p.Get()) out.push_back(live);
    return out;
}

// ---- start ----

void Recruiter::OnStarted() {
    // The field starts at -1, from which CreatePoint would count down without meeting 0; 7 gives
    // the first ring its 8 points.
    currentCount = positionsInLine;
    currentLine = 1;
    if (!pController.Get() || !player.Get()) Init();
    Engine::SceneObject* leader = Owner() ? Owner()->Parent() : nullptr;
    colliderInfo.Reset(leader ? leader->GetComponent<ColliderInfo>() : nullptr);
    if (ColliderInfo* info = colliderInfo.Get()) {
        // Lets the leader's own attack sphere act, as it ignores contacts while it has no
        // recruiter.
        if (auto* attacker = dynamic_cast<Attacker*>(info->Attacker())) attacker->SetRecruiter(this);
        if (!customizer.Get()) customizer.Reset(dynamic_cast<CustomizerMabbex*>(info->Customizer()));
    }
    PlayerMabbex* band = player.Get();
    if (band && band->IsMine())
        if (IUI* ui = UI()) ui->Reaction(Message::Kills, MessageParameters(int32_t{kills}));
    if (!effectSettings.Get() && leader) effectSettings.Reset(leader->GetComponentInParent<IEffectSettings>());
    if (!effectSettings.Get() && leader) effectSettings.Reset(leader->GetComponentInChildren<IEffectSettings>());
    if (IEffectSettings* settings = effectSettings.Get())
        if (auto* manager = Service<IGameManager>(StaticType::GameManager))
            settings->SetEffect(EffectTarget::Hit, manager->GetEffect(pController.Get() ? pController.Get()->Team() : 0));
    if (Owner()) {
        // The root hangs under the sphere's object, so the points move along with the leader.
        Engine::SceneObject* root = Owner()->GetWorld()->CreateObject("Points_Root", Owner());
        root->SetLocalPosition(glm::vec3(0.0f));
        pointsRoot.Reset(root);
    }
    dataRecruits.Reset(Long("longs.recruits"));
    dataRecruitsSession.Reset(Long("longs.recruits.session"));
    dataKills.Reset(Long("longs.kills"));
    dataKillsSession.Reset(Long("longs.kills.session"));
    dataSteals.Reset(Long("longs.steals"));
    dataStealsSession.Reset(Long("longs.steals.session"));
    for (DataLong* session : {dataRecruitsSession.Get(), dataKillsSession.Get(), dataStealsSession.Get()})
        if (session) session->Set(0);
    const auto* vibration = ExtensionsBase::GetData<DataBool>(ReferenceType::Bools, "bools.settings.vibration");
    // Read once: a later change of the setting does not reach this recruiter.
    vibrate = vibration && vibration->Value();
    if (auto* sounds = Service<ISounds>(StaticType::Sounds))
        if (Engine::SceneObject* object = sounds->SceneObject()) soundSettings.Reset(object->GetComponentInChildren<ISoundSettings>());
}

// ---- follow points ----

Engine::SceneObject* Recruiter::CreatePoint() {
    Engine::SceneObject* root = pointsRoot.Get();
    // The root is made in OnStarted; before that there are no points to give, and SetMine refuses
    // the unit.
    if (!root) return nullptr;
    Engine::SceneObject* made = root->GetWorld()->CreateObject(std::to_string(positions.size()), root);
    glm::vec3 direction(Engine::Random::Range(-1.0f, 1.0f), 0.0f, Engine::Random::Range(-1.0f, 1.0f));
    const float length = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    // Both draws at 0 give no direction: the point goes straight behind.
    direction = length > 0.0f ? direction / length : glm::vec3(0.0f, 0.0f, -1.0f);
    const float line = static_cast<float>(currentLine);
    // Ring 3 reaches 1.5 * 3 = 4.5 m and is shifted back by 2 * 0.75 = 1.5 m, so a point straight
    // ahead stands at 3 m and one straight behind at 6 m.
    glm::vec3 local = direction * positionsSize * line - glm::vec3(0.0f, 0.0f, 1.0f) * (line - 1.0f) * positionsSize * 0.5f;
    const float distance = std::sqrt(local.x * local.x + local.z * local.z);
    // Ring 1 has a radius of 1.5 m, so its points all move out to 3 m; on ring 2 a point straight
    // ahead falls at 3 - 0.75 = 2.25 m and is moved out too.
    if (distance < MinPointDistance) local = direction * MinPointDistance;
    made->SetLocalPosition(local);
    // Counts the points still to come on this ring after the one just placed: 7 down to 0 makes 8
    // points, then positionsInLine becomes 11 and the second ring gets 12.
    if (currentCount == 0) {
        currentLine += 1;
        positionsInLine += 4;
        currentCount = positionsInLine;
    } else {
        currentCount -= 1;
    }
    positions.emplace_back(made);
    return made;
}

// A free point stays listed until SetMine has given it to a unit, so two calls in a row may return
// the same one.
Engine::SceneObject* Recruiter::NextPosition() {
    std::erase_if(freeTranforms, [](const auto& p) { return !p.Get(); });
    if (!freeTranforms.empty()) return freeTranforms.front().Get();
    return CreatePoint();
}

// Freed points join the back of the list and NextPosition takes the front, so the one free longest
// is reused first. A point freed twice is listed once, or two units could be sent to it.
void Recruiter::Remove(Engine::SceneObject* point) {
    if (!point) return;
    const bool mine = std::any_of(positions.begin(), positions.end(), [point](const auto& p) { return p.Get() == point; });
    if (!mine) return;
    points.erase(point);
    const bool listed = std::any_of(freeTranforms.begin(), freeTranforms.end(), [point](const auto& p) { return p.Get() == point; });
    if (!listed) freeTranforms.emplace_back(point);
}

// ---- taking units ----

void Recruiter::OnTouchEnter(Engine::Collider& other) {
    auto* container = Service<IColliderInfoContainer>(StaticType::CollidersContainer);
    ColliderInfo* info = container ? container->GetInfo(&other) : nullptr;
    // With attack false, SetMine refuses leaders and units that already have an owner.
    if (info) SetMine(info, false);
}

PlayerMabbex* Recruiter::BandOf(IUnitController* leader) const {
    Engine::SceneObject* object = leader ? leader->Transform() : nullptr;
    return object ? object->GetComponent<PlayerMabbex>() : nullptr;
}

bool Recruiter::KillerIsPlayer() const {
    IUnitController* own = pController.Get();
    if (own && own->IsMine()) return true;
    BOTS::AI* brain = AI();
    return brain && brain->Owner() && brain->Owner()->IsMine();
}

void Recruiter::Vibrate(int64_t milliseconds) {
    if (!vibrate) return;
    if (IVibrationSystem* vibration = VibrationSystem()) vibration->Vibrate(milliseconds);
}

void Recruiter::PlaySound(int target, glm::vec3 at) {
    if (ISoundSettings* sounds = soundSettings.Get()) sounds->Play(static_cast<EffectTarget>(target), at);
}

void Recruiter::PlayEffect(int target, glm::vec3 at) {
    if (IEffectSettings* settings = effectSettings.Get()) settings->Play(static_cast<EffectTarget>(target), at, glm::quat(1, 0, 0, 0));
}

void Recruiter::Bump(DataLong* counter, int64_t by) {
    if (counter) counter->Set(counter->Value() + by);
}

// SetMine has already checked the band, the unit's object and that the victim is alone. The
// refusals come before the first change, so a false result leaves no kill counted.
bool Recruiter::Kill(ColliderInfo* other, PlayerMabbex* victim) {
    if (!victim || victim->Shield() || !victim->Inited() || victim->IsDead()) return false;
    PlayerMabbex* band = player.Get();
    kills += 1;
    band->SetStat("kills", kills);
    victim->SetDead(band);
    Engine::SceneObject* victimObject = other->Owner();
    const glm::vec3 at = victimObject->Position();
    if (IAIDispacther* dispatcher = AIDispacther()) dispatcher->SpawnBots(at, -1);
    if (victim->IsMine()) Vibrate(1000);
    if (!victim->IsMine()) {
        IUI* ui = UI();
        if (ui && ui->CurrentPage() != Page::Respawn)
            ui->Reaction(Message::RequestPage, MessageParameters(Page::BattleInfo, ExtensionMethods::Translate("label_you_killed"), victim, band));
    }
    if (KillerIsPlayer()) {
        Engine::Log::Info("Death:" + victimObject->Name() + "; KILL: " + std::to_string(kills));
        if (IUI* ui = UI()) ui->Reaction(Message::Kills, MessageParameters(int32_t{kills}));
        PlaySound(static_cast<int>(EffectTarget::Kill), at);
        PlayEffect(static_cast<int>(EffectTarget::Kill), at);
        Bump(dataKills.Get(), 1);
        // The session total is set to this leader's own count, while the lifetime one goes up by
        // one: at the third kill a lifetime total of 40 becomes 41 and the session shows 3.
        if (DataLong* session = dataKillsSession.Get()) session->Set(kills);
        Vibrate(700);
    }
    return true;
}

// Works in a fixed order: refusals and the kill, a brain for a unit without one, leaving the old
// band, counters and sounds, then the follow point and the new ties. A killed leader goes on
// through the same steps to join as a member.
Engine::SceneObject* Recruiter::SetMine(ColliderInfo* other, bool attack) {
    IUnitController* leader = pController.Get();
    PlayerMabbex* band = player.Get();
    if (!leader || !band || band->IsDead() || !other) return nullptr;
    IUnitController* unit = other->PController();
    if (!unit || unit == leader || !other->Owner()) return nullptr;
    BOTS::AI* brain = BrainOf(unit);

    if (attack && IsLeader(brain)) {
        auto* victim = dynamic_cast<PlayerMabbex*>(other->Player());
        // A leader without a band of its own is nobody's to kill.
        if (!victim || victim == band) return nullptr;
        // A victim with a count of 2 or more is refused; at 1, Kill still has the last word on
        // shield and state.
        if (victim->Count() > 1 || !Kill(other, victim)) return nullptr;
    }
    if (!brain) {
        // The player's leader, just killed, walks on as a member of this band.
        if (!attack) return nullptr;
        auto* controller = dynamic_cast<Qorv::PController*>(unit);
        if (!controller) return nullptr;
        auto made = std::make_unique<BOTS::AI>(other->Owner());
        // Taken before the move, which empties made; the pointer is used down to the end of the
        // method.
        brain = made.get();
        controller->AdoptAI(std::move(made));
        brain->OnStarted();
        controller->SetControlled(false);
    }
    IUnitController* oldOwner = brain->Owner();
    // The action sphere takes only units with neither the main flag nor an owner. Attack contacts
    // pass, so a killed leader's main flag does not stop it here; it is cleared below.
    if (!attack && (brain->Main() || oldOwner)) return nullptr;

    bool steal = false;
    // Read now, since SetOwner below replaces the old owner.
    const bool wasPlayers = unit->IsMine() || (oldOwner && oldOwner->IsMine());
    if (oldOwner) {
        PlayerMabbex* victim = BandOf(oldOwner);
        if (victim == band) return nullptr;
        // The robbed band must be strictly smaller: a band of 5 takes from one of 4, but not from
        // one of 5.
        if (victim && (victim->Count() >= band->Count() || victim->Shield())) return nullptr;
        if (victim) victim->Remove(brain);
        steal = true;
        if (band->IsMine()) {
            Bump(dataSteals.Get(), 1);
            Bump(dataStealsSession.Get(), 1);
        }
    } else if (band->IsMine()) {
        // A killed leader with no old owner is counted here as a recruit too.
        Bump(dataRecruits.Get(), 1);
        Bump(dataRecruitsSession.Get(), 1);
    }

    Engine::SceneObject* unitObject = other->Owner();
    const glm::vec3 at = unitObject->Position();
    if (band->IsMine()) {
        PlaySound(static_cast<int>(EffectTarget::PickUp), at);
        PlaySound(static_cast<int>(EffectTarget::Shot), at);
        Vibrate(45);
    } else if (wasPlayers) {
        PlaySound(static_cast<int>(EffectTarget::PickUp), at);
        PlaySound(static_cast<int>(EffectTarget::Hit), at);
    }

    Engine::SceneObject* point = NextPosition();
    if (!point) {
        Engine::Log::Error("The band has no follow points: its action sphere has not started", Owner());
        return nullptr;
    }
    brain->SetOwner(leader);
    brain->SetMain(false);
    // Clearing comes before adding, or the new follow action would be cleared as well.
    brain->ClearActions();
    brain->AddAction(AIStatus::Calmness, BOTS::ActionsFactory::CreateFollow(point, brain, -1.0f));
    brain->SetMainTarget(point);
    if (auto* controller = dynamic_cast<Qorv::PController*>(unit)) controller->SetTeam(leader->Team());
    // Only now is the point taken: it enters the map and leaves the free list, where NextPosition
    // had left it.
    points[point].Reset(unit);
    std::erase_if(freeTranforms, [point](const auto& p) { return !p.Get() || p.Get() == point; });

    PutOnLayer(unitObject, band->IsMine() ? "PlayerUnit" : "Unit");
    auto* attacker = dynamic_cast<Attacker*>(other->Attacker());
    if (attacker) PutOnLayer(attacker->Owner(), "Player_" + std::to_string(leader->Team()));
    if (auto* dress = dynamic_cast<CustomizerMabbex*>(other->Customizer())) {
        CustomizerMabbex* own = customizer.Get();
        // The material the leader wears comes first; the one from SetData serves when the leader
        // has no customizer.
        dress->SetData(dataUnit.Get(), own ? own->Material() : material);
    }
    band->Add(brain, steal);
    PlayEffect(static_cast<int>(EffectTarget::Hit), at);
    if (attacker) {
        // The pause keeps the unit from acting at once on contacts at the spot where it changed
        // sides; the owner set below lets it skip its new bandmates.
        attacker->SetDelayTime(static_cast<float>(Engine::Time::Now()));
        attacker->SetRecruiter(this);
        attacker->SetOwner(leader);
    }
    return point;
}

} // namespace Qorv::MABBEX
