/*
 * Fills a round with walkers and rival bands and clears them away afterwards. Reaction turns phase
 * and page messages into StartGame, EndGame and DestroyBots. StartGame launches the Bots routine,
 * which builds the pool, sets out the first walkers, makes the bands with their members, then
 * refills the ground until the pool runs out. A unit from InstantiateBotToPool has no brain until
 * SetBot gives it one and enters it in `bots` and `teams`. The count of team -1, the walkers,
 * steers the refill, and `started` keeps SpawnBots idle outside a round.
 */
#include "editions/followers/bots/AIDispatcherSingle.h"

#include "action/match/contracts/GamePhase.h"
#include "action/units/bots/ActionsFactory.h"
#include "action/units/contracts/AIStatus.h"
#include "action/units/contracts/IRespawnController.h"
#include "action/units/controllers/PController.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "core/bus/MessageParameters.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "data/DataLookups.h"
#include "data/contracts/IRank.h"
#include "data/contracts/IRankSystem.h"
#include "data/prices/ReferencePrices.h"
#include "editions/followers/GameManagerMabbex.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/bots/AIHollocks.h"
#include "editions/followers/data/DataObjectsMabbex.h"
#include "editions/followers/units/CustomizerMabbex.h"
#include "editions/followers/units/Recruiter.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/DeviceMemory.h"

#include <algorithm>
#include <cmath>

namespace Qorv::MABBEX {

namespace {

// Attack distances of a walker and of a band leader (m), and the search distances of leaders of
// low and middle rank levels.
constexpr float WalkerAttackDistance = 3.0f;
constexpr float LeaderAttackDistance = 7.0f;
constexpr float LowLevelSearch = 70.0f;
constexpr float MiddleLevelSearch = 40.0f;
// A bot's nearby spawn points: this many within this distance.
constexpr float NearSpawnsRadius = 30.0f;
constexpr int NearSpawnsCount = 3;
// The first walkers and each refill take this share of the cap, or of what is missing.
constexpr float GroundShare = 0.1f;
// The first search of a new bot.
constexpr float FirstSearchDelay = 0.01f;

IRespawnController* Respawns() {
    return ExtensionsBase::Exists(StaticType::RespawnController)
               ? ExtensionsBase::Instance<IRespawnController>(StaticType::RespawnController)
               : nullptr;
}

IRankSystem* RankSystem() {
    return ExtensionsBase::Exists(StaticType::RankSystem) ? ExtensionsBase::Instance<IRankSystem>(StaticType::RankSystem)
                                                          : nullptr;
}

// A missing band or rank counts as level 0, which SetBot treats as a low level.
int LevelOf(PlayerMabbex* band) {
    IRank* rank = band ? band->Rank() : nullptr;
    return rank ? static_cast<int>(rank->Level()) : 0;
}

// Keeps the world place of an object moved under another parent.
void MoveUnder(Engine::SceneObject* object, Engine::SceneObject* parent) {
    if (!object) return;
    // Both are read before the parent changes and written back after it, so the new parent's own
    // place does not shift the object.
    const glm::vec3 at = object->Position();
    const glm::quat turn = object->Rotation();
    object->SetParent(parent);
    object->SetPosition(at);
    object->SetRotation(turn);
}

} // namespace

void AIDispatcherSingle::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, maxNeutralsCount);
    QORV_FIELD(v, maxNeutralsOnScene);
    QORV_FIELD(v, botsCount);
    QORV_FIELD(v, timer);
    QORV_FIELD(v, referenceMemoryMax);
    QORV_FIELD(v, agression);
    QORV_FIELD(v, killBonus);
    QORV_FIELD(v, nicks);
    QORV_FIELD(v, nicksJson);
    QORV_FIELD(v, bonusProbability);
    QORV_FIELD(v, poolParent);
}

// The memory share is applied first, so the walker limits are set before messages can start a
// round. The two subscriptions are taken back in OnDestroyed; keep the pairs matched.
void AIDispatcherSingle::OnStarted() {
    ApplyMemory(Engine::Platform::SystemMemoryMB());
    StaticBehaviour::OnStarted();
    ExtensionsBase::AddSubscriber(StaticType::UI, this);
    ExtensionsBase::AddSubscriber(StaticType::ProfileCommon, this);
}

void AIDispatcherSingle::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(StaticType::UI, this);
    ExtensionsBase::RemoveSubscriber(StaticType::ProfileCommon, this);
    StaticBehaviour::OnDestroyed();
}

// The share is clamped to 0..1: 3072 MB against a reference of 4096 gives 0.75, and 8192 MB gives
// 1. A reference of 0 or less also gives 1, which avoids the division.
void AIDispatcherSingle::ApplyMemory(int megabytes) {
    const float share = referenceMemoryMax > 0
                            ? std::clamp(static_cast<float>(megabytes) / static_cast<float>(referenceMemoryMax), 0.0f, 1.0f)
                            : 1.0f;
    Engine::Log::Info(Description() + std::to_string(megabytes) + " / " + std::to_string(referenceMemoryMax) + " = " +
                          FloatText(share),
                      this);
    maxNeutralsCount.current = maxNeutralsCount.GetPercent(share);
    maxNeutralsOnScene.current = maxNeutralsOnScene.GetPercent(share);
}

void AIDispatcherSingle::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    StaticBehaviour::Reaction(message, parameters);
    switch (message) {
    // Replaces whatever skin list Units looked up earlier with the loaded profile's.
    case Message::ProfileLoaded:
        dataUnits.Reset(ExtensionsBase::GetDatas<DataUnitsMabbex>(ReferenceType::Units));
        break;
    case Message::GamePhase: {
        const GamePhase phase = ExtensionMethods::Get<GamePhase>(parameters, 0);
        if (phase == GamePhase::Game) StartGame();
        else if (phase == GamePhase::Result) EndGame();
        break;
    }
    // The respawn page stops the bots but leaves them standing; the base page removes them.
    case Message::SetPage: {
        const Page page = ExtensionMethods::Get<Page>(parameters, 0);
        if (page == Page::Respawn) EndGame();
        else if (page == Page::Base) DestroyBots();
        break;
    }
    default:
        break;
    }
}

// Looks the list up on demand, for a round that starts before ProfileLoaded has stored it.
DataUnitsMabbex* AIDispatcherSingle::Units() {
    if (!dataUnits.Get()) dataUnits.Reset(ExtensionsBase::GetDatas<DataUnitsMabbex>(ReferenceType::Units));
    return dataUnits.Get();
}

// The designer's parent wins; otherwise one "Pool" child is made and reused in later rounds.
Engine::SceneObject* AIDispatcherSingle::PoolParent() {
    if (Engine::SceneObject* given = poolParent.Get()) return given;
    if (Engine::SceneObject* own = ownPoolParent.Get()) return own;
    if (!Owner()) return nullptr;
    // Inactive: the waiting walkers neither move nor meet anything.
    Engine::SceneObject* made = Owner()->GetWorld()->CreateObject("Pool", Owner());
    made->SetActive(false);
    ownPoolParent.Reset(made);
    return made;
}

int AIDispatcherSingle::TeamCount(int team) const {
    auto it = teams.find(team);
    return it == teams.end() ? 0 : it->second;
}

// Returns a fresh list of the living, so callers may destroy units while walking it. The overload
// that takes a reference is the round's routine.
std::vector<BOTS::AIHollocks*> AIDispatcherSingle::Bots() const {
    std::vector<BOTS::AIHollocks*> out;
    for (const auto& bot : bots)
        if (BOTS::AIHollocks* live = bot.Get()) out.push_back(live);
    return out;
}

std::vector<PlayerMabbex*> AIDispatcherSingle::Bands() const {
    std::vector<PlayerMabbex*> out;
    for (const auto& band : bands)
        if (PlayerMabbex* live = band.Get()) out.push_back(live);
    return out;
}

// Moves one unit between counts, so their sum stays the same: with 20 walkers and 4 in team 2, a
// move from -1 to 2 leaves 19 and 5. A team missing from the table starts at 0.
void AIDispatcherSingle::SetOwner(int oldTeam, int newTeam, IAI*) {
    teams[oldTeam] -= 1;
    teams[newTeam] += 1;
}

// ---- units ----

ColliderInfo* AIDispatcherSingle::InstantiateBotToPool(int team, DataUnitMabbex* skin) {
    // Despite the name nothing is put into `pool` here: MakePool does that, and InstantiateBot and
    // MakeBand use the unit at once. Without a manager or a skin the result is nullptr.
    GameManagerMabbex* manager = GameManagerMabbex::Find();
    if (!manager || !skin) return nullptr;
    ColliderInfo* unit = manager->InstantiateUnit(skin);
    if (!unit) {
        ReferenceUnitMabbex* reference = skin->Reference();
        Engine::Log::Error(Description() + "Prefab '" + (reference ? reference->Template() : std::string()) + "' was not found!",
                           this);
        return nullptr;
    }
    ReferenceUnitMabbex* reference = skin->Reference();
    // A neutral skin worn by a band's unit takes the team's material, which sets it apart from the
    // walkers; in other cases the skin's own material is used.
    if (auto* customizer = dynamic_cast<CustomizerMabbex*>(unit->Customizer()))
        customizer->SetData(skin, reference && reference->IsNeutral() && team != -1 ? manager->TeamMaterial(team)
                                                                                     : (reference ? reference->Material() : nullptr));
    IRespawnController* respawns = Respawns();
    // With no spawn service or no free point the unit stays where the manager made it. The model
    // is moved as well, being placed separately from the unit.
    if (Engine::SceneObject* point = respawns ? respawns->GetPoint(-1, team == -1 ? WalkerClearance : LeaderClearance) : nullptr) {
        unit->Owner()->SetPosition(point->Position());
        unit->Owner()->SetRotation(point->Rotation());
        if (Engine::SceneObject* model = unit->Model()) {
            model->SetPosition(point->Position());
            model->SetRotation(point->Rotation());
        }
    }
    return unit;
}

ColliderInfo* AIDispatcherSingle::InstantiateBot(int team, DataUnitMabbex* skin) {
    ColliderInfo* unit = InstantiateBotToPool(team, skin);
    if (unit) SetBot(unit, team, skin);
    return unit;
}

// Takes walkers in order by advancing poolFront, with no erasing; entries whose unit is gone are
// skipped. Unit and model leave the inactive parent before SetBot prepares them. An exhausted pool
// gives nullptr, which ends the callers' loops.
ColliderInfo* AIDispatcherSingle::GetBotFromPool(int team, DataUnitMabbex* skin) {
    while (poolFront < pool.size()) {
        ColliderInfo* unit = pool[poolFront++].Get();
        if (!unit) continue;
        MoveUnder(unit->Owner(), nullptr);
        MoveUnder(unit->Model(), nullptr);
        SetBot(unit, team, skin);
        return unit;
    }
    return nullptr;
}

// Makes a bare unit a playing bot. The early returns come before `teams`, `bots` and `number`
// change, so a unit that could not be prepared is not counted.
void AIDispatcherSingle::SetBot(ColliderInfo* bot, int team, Data* data) {
    GameManagerMabbex* manager = GameManagerMabbex::Find();
    Engine::SceneObject* unit = bot ? bot->Owner() : nullptr;
    if (!manager || !unit || !data) return;
    auto* controller = dynamic_cast<PController*>(manager->PrepareToBattle(unit, data->ReferenceId(), false, team));
    if (!controller) return;
    auto made = std::make_unique<BOTS::AIHollocks>(unit);
    // The plain pointer is taken before the move: the controller owns the brain from AdoptAI on,
    // and `made` is empty afterwards.
    BOTS::AIHollocks* brain = made.get();
    controller->AdoptAI(std::move(made));
    int aggression = static_cast<int>(Engine::Random::Range(agression.min, agression.max));
    brain->SetAttackDistance(team == -1 ? WalkerAttackDistance : LeaderAttackDistance);
    brain->SetNeutral(team == -1);
    if (IRespawnController* respawns = Respawns()) {
        std::vector<Engine::Ref<Engine::SceneObject>> near;
        for (Engine::SceneObject* point : respawns->GetNear(-1, unit->Position(), NearSpawnsRadius, NearSpawnsCount))
            near.emplace_back(point);
        brain->SetSpawns(std::move(near));
    }
    // Gives the new brain its first task, a search that starts almost at once.
    brain->AddAction(AIStatus::Calmness, BOTS::ActionsFactory::CreateSearch(false, FirstSearchDelay, brain));
    PlayerMabbex* band = team != -1 ? unit->GetComponent<PlayerMabbex>() : nullptr;
    if (team != -1) {
        brain->SetMain(true);
        // Low levels search farther and are more aggressive: a drawn aggression of 10 becomes 30
        // below level 4, 20 at levels 4 to 6 and stays 10 above, where the brain also keeps its
        // own search distance.
        const int level = LevelOf(band);
        if (level < 4) {
            aggression *= 3;
            brain->SetSearchDistance(LowLevelSearch);
        } else if (level <= 6) {
            aggression *= 2;
            brain->SetSearchDistance(MiddleLevelSearch);
        }
    }
    brain->SetAgressionCount(aggression);
    // For walkers this raises the team -1 count that RefillCount is given.
    teams[team] += 1;
    bots.emplace_back(brain);
    std::string name = "Bot[" + unit->Name() + "]";
    if (team != -1)
        name += "; Team: " + std::to_string(team) + "; Number: " + std::to_string(number) +
                "; Agression:" + std::to_string(aggression) + "; Spawns: " + std::to_string(brain->Spawns().size());
    unit->SetName(name);
    // Init comes after the brain, counts and name are in place.
    bot->Init();
    number += 1;
}

// Makes new units and leaves the pool untouched. The scene limit is not checked here; walkers
// above it make the refill pause until the count falls below the limit.
void AIDispatcherSingle::SpawnBots(glm::vec3 position, int count) {
    if (!started) return;
    DataUnitsMabbex* units = Units();
    DataUnitMabbex* neutral = units ? units->Neutral() : nullptr;
    if (!neutral) {
        Engine::Log::Error(Description() + "No neutral skin: no walkers are spawned", this);
        return;
    }
    // -1 stands for the designer's killBonus; a count of 0 spawns none.
    if (count == -1) count = killBonus;
    for (int i = 0; i < count; ++i) {
        ColliderInfo* unit = InstantiateBot(-1, neutral);
        if (!unit) return;
        unit->SetSpawned(true);
        // The draw comes from a cube and is pulled back to the unit sphere when outside it: (1, 1,
        // 1) has length 1.73 and becomes 0.58 on each axis, so the walker lands 1.15 m away along
        // x and z.
        glm::vec3 offset(Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f));
        const float length = glm::length(offset);
        // A point inside a sphere of 2 m, at the position's height.
        if (length > 1.0f) offset /= length;
        const glm::vec3 at(position.x + offset.x * 2.0f, position.y, position.z + offset.z * 2.0f);
        unit->Owner()->SetPosition(at);
        if (Engine::SceneObject* model = unit->Model()) model->SetPosition(at);
    }
}

// ---- the round ----

void AIDispatcherSingle::StartGame() {
    // Set before the routine starts, because its refill loop ends when the flag is false.
    started = true;
    if (botsRoutine.IsRunning()) StopRoutine(botsRoutine);
    teams.clear();
    // Walkers (-1) and teams 0 to 9 all start from zero, so counts of an earlier round do not
    // reach the refill.
    for (int team = -1; team <= 9; ++team) teams[team] = 0;
    number = 0;
    botsRoutine = StartRoutine(Bots(Engine::Ref<AIDispatcherSingle>(this)));
}

// The flag makes a second ending message harmless, such as the result phase followed by the
// respawn page. The bots stay in the scene, switched off, until DestroyBots.
void AIDispatcherSingle::EndGame() {
    if (!started) return;
    started = false;
    if (botsRoutine.IsRunning()) StopRoutine(botsRoutine);
    botsRoutine = Engine::RoutineHandle();
    for (BOTS::AIHollocks* brain : Bots()) {
        brain->SetEnabled(false);
        if (IUnitController* controller = brain->Controller()) {
            // The axis is zeroed before the controller is disabled, so no steering input remains
            // in it.
            controller->SetAxis(0.0f, 0.0f);
            controller->SetEnabled(false);
            // A stopped controller no longer steers its body: the body must not coast on.
            if (auto* own = dynamic_cast<PController*>(controller))
                if (Engine::Rigidbody* body = own->Rigidbody()) body->SetVelocity(glm::vec3(0.0f));
        }
    }
}

// Destroys placed bots and those still waiting in the pool, then empties the lists and resets
// poolFront so that the index fits the empty pool.
void AIDispatcherSingle::DestroyBots() {
    for (BOTS::AIHollocks* brain : Bots())
        if (Engine::SceneObject* unit = brain->UnitObject()) unit->GetWorld()->Destroy(unit);
    bots.clear();
    bands.clear();
    for (const auto& waiting : pool)
        if (ColliderInfo* unit = waiting.Get()) unit->Owner()->GetWorld()->Destroy(unit->Owner());
    pool.clear();
    poolFront = 0;
}

// Leftovers of an earlier round are destroyed first. The limit is cut to a whole number, and the
// first unit that cannot be made ends the filling, leaving a shorter pool.
void AIDispatcherSingle::MakePool(DataUnitMabbex* neutral) {
    for (const auto& waiting : pool)
        if (ColliderInfo* unit = waiting.Get()) unit->Owner()->GetWorld()->Destroy(unit->Owner());
    pool.clear();
    poolFront = 0;
    Engine::SceneObject* parent = PoolParent();
    const int count = static_cast<int>(maxNeutralsCount.current);
    pool.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        ColliderInfo* unit = InstantiateBotToPool(-1, neutral);
        if (!unit) break;
        // Unit and model are parented separately, so both must go under the inactive parent.
        MoveUnder(unit->Owner(), parent);
        MoveUnder(unit->Model(), parent);
        pool.emplace_back(unit);
    }
}

// Runs its parsing only while `nicks` is empty, so designer nicks win and the text is read once.
// The expected form is {"nicks": ["a", "b"]}; entries that are not text are skipped.
void AIDispatcherSingle::ReadNicks() {
    if (!nicks.empty() || nicksJson.empty()) return;
    std::string error;
    std::optional<Engine::Value> parsed = Engine::Json::Parse(nicksJson, &error);
    const Engine::ValueDict* dict = parsed ? parsed->AsDict() : nullptr;
    const Engine::Value* list = dict ? dict->Find("nicks") : nullptr;
    if (!list || !list->AsList()) {
        Engine::Log::Error(Description() + "The nicks text holds no list \"nicks\"" + (error.empty() ? "" : ": " + error), this);
        return;
    }
    for (const Engine::Value& item : *list->AsList())
        if (const std::string* text = item.AsText()) nicks.push_back(*text);
}

// Adds the first reward's amount of ranks 2 to level - 2. Level 6 sums ranks 2, 3 and 4; level 4
// takes rank 2 alone; below 4 the loop does not run and the result is 0. Ranks without rewards add
// nothing.
int AIDispatcherSingle::LevelBonus(int level) {
    IRankSystem* ranks = RankSystem();
    if (!ranks) return 0;
    int sum = 0;
    for (int k = 2; k <= level - 2; ++k) {
        IRank* rank = ranks->GetRank(k);
        const auto& rewards = rank ? rank->Rewards().List() : ReferencePrices::PriceList{};
        if (!rewards.empty() && rewards.front()) sum += static_cast<int>(rewards.front()->Amount());
    }
    return sum;
}

int AIDispatcherSingle::RefillCount(int onGround) const {
    const float cap = maxNeutralsOnScene.current;
    if (static_cast<float>(onGround) >= cap) return 0;
    return std::max(static_cast<int>((cap - static_cast<float>(onGround)) * GroundShare), 1);
}

PlayerMabbex* AIDispatcherSingle::MakeBand(int team, DataUnitMabbex* neutral) {
    DataUnitsMabbex* units = Units();
    DataUnitMabbex* skin = neutral;
    // The draw runs from 0 to 100, so about half the bands try another skin and the rest wear the
    // neutral one. If GetRandom gives none, no leader is made and the method returns nullptr.
    if (Engine::Random::Range(0, 101) > 50 && units)
        skin = units->GetRandom(std::vector<const Data*>{neutral, units->Current()});
    ColliderInfo* leader = InstantiateBotToPool(team, skin);
    if (!leader) return nullptr;
    SetBot(leader, team, skin);
    auto* band = leader->Owner()->GetComponent<PlayerMabbex>();
    // Nicks are drawn independently, so two bands can share one.
    if (band && !nicks.empty()) band->SetNick(nicks[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(nicks.size())))]);
    if (band) bands.emplace_back(band);
    return band;
}

// The walker is made as team -1 and then handed to the band by its recruiter. The recruiter is
// looked up first, so a band without one leaves no stray walker. With no point returned, the
// walker keeps its spawn place.
void AIDispatcherSingle::AddMember(PlayerMabbex* band, DataUnitMabbex* neutral) {
    Recruiter* recruiter = band ? band->Owner()->GetComponentInChildren<Recruiter>(true) : nullptr;
    ColliderInfo* unit = recruiter ? InstantiateBot(-1, neutral) : nullptr;
    if (!unit) return;
    Engine::SceneObject* point = recruiter->SetMine(unit, false);
    if (!point) return;
    unit->Owner()->SetPosition(point->Position());
    if (Engine::SceneObject* model = unit->Model()) model->SetPosition(point->Position());
}

// The round's script, spread over frames so that units are not all made at once. It is static and
// holds references, because the dispatcher, the skin or a band may be destroyed during a wait.
Engine::Routine AIDispatcherSingle::Bots(Engine::Ref<AIDispatcherSingle> self) {
    AIDispatcherSingle* dispatcher = self.Get();
    DataUnitsMabbex* units = dispatcher ? dispatcher->Units() : nullptr;
    DataUnitMabbex* found = units ? units->Neutral() : nullptr;
    if (!found) {
        Engine::Log::Error("[AIDispatcherSingle] No neutral skin: the round has no walkers and no rival bands");
        co_return;
    }
    const Engine::Ref<DataUnitMabbex> neutral(found);
    // Must precede the first walkers, which are drawn from this pool.
    dispatcher->MakePool(found);
    co_await Engine::NextFrame{};

    // The first walkers, one a frame.
    for (int i = 0; i < static_cast<int>(self.Get()->maxNeutralsOnScene.current * GroundShare); ++i) {
        if (!self.Get() || !neutral.Get() || !self.Get()->GetBotFromPool(-1, neutral.Get())) break;
        co_await Engine::NextFrame{};
    }
    if (!self.Get() || !neutral.Get()) co_return;
    // Read before the bands are made, as MakeBand draws from the list.
    self.Get()->ReadNicks();

    for (int i = 0; i < self.Get()->botsCount; ++i) {
        // Rival teams are numbered from 1. A band that could not be made leaves its number unused.
        const int team = i + 1;
        PlayerMabbex* band = self.Get()->MakeBand(team, neutral.Get());
        co_await Engine::NextFrame{};
        Engine::Ref<PlayerMabbex> made(band);
        if (!made.Get()) continue;
        // AddMember needs the band's recruiter, so the members wait until it exists; the wait also
        // ends if the band is destroyed.
        while (made.Get() && !made.Get()->Owner()->GetComponentInChildren<Recruiter>(true)) {
            Engine::Log::Info("Waiting for recruiter! " + made.Get()->Owner()->Name());
            co_await Engine::NextFrame{};
        }
        if (!made.Get() || !neutral.Get()) continue;
        const int level = LevelOf(made.Get());
        // Levels below 4 get no members: LevelBonus gives 0 and the random extra starts at level
        // 4.
        int members = self.Get()->LevelBonus(level);
        if (level >= 4 && Engine::Random::Range(0.0f, 1.0f) < self.Get()->bonusProbability) members += BonusMembers;
        for (int m = 0; m < members && made.Get() && neutral.Get(); ++m) {
            self.Get()->AddMember(made.Get(), neutral.Get());
            co_await Engine::NextFrame{};
        }
        if (!neutral.Get()) co_return;
    }

    // The refill: a tenth of the missing walkers (at least one), one a frame, until the pool is empty.
    while (AIDispatcherSingle* running = self.Get()) {
        // Ends the refill for the rest of the round once the pool is used up; entries before
        // poolFront are already handed out.
        if (!running->started || running->poolFront >= running->pool.size()) co_return;
        // A negative timer counts as no wait.
        co_await Engine::WaitSeconds{std::max(0.0, static_cast<double>(running->timer))};
        running = self.Get();
        // Checked again because the round may have ended during the wait.
        if (!running || !running->started) co_return;
        // Fixed once per pass: walkers recruited while this batch is being set out count in the
        // next pass.
        const int take = running->RefillCount(running->TeamCount(-1));
        for (int k = 0; k < take; ++k) {
            running = self.Get();
            if (!running || !neutral.Get() || !running->GetBotFromPool(-1, neutral.Get())) co_return;
            co_await Engine::NextFrame{};
        }
    }
}

} // namespace Qorv::MABBEX
