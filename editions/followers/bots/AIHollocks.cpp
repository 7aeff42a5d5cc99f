/*
 * Picks what a bot goes after next and files it as a follow action. Search is the entry: a neutral
 * unit takes one of its live spawn points, while other units try GetEnemy or GetNeutral and fall
 * back to GetRandomSpawn. Both target searches go through Collect, which refills one shared
 * collider buffer, so a result must be used before the next query. A chased band is kept with a
 * change connection, through which OnChangePlayer can cancel the chase between searches.
 */
#include "editions/followers/bots/AIHollocks.h"

#include "action/units/bots/ActionsFactory.h"
#include "action/units/contracts/IRespawnController.h"
#include "action/units/contracts/IUnitController.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "core/registry/ExtensionsBase.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QueryTriggerInteraction.h"

#include <span>

namespace Qorv::BOTS {

namespace {

// A layer index of 8 gives the mask 1 << 8 = 256. A negative index gives 0, which Collect treats
// as nothing to look for.
int MaskOf(const char* layer) {
    const int index = Engine::LayerMask::NameToLayer(layer);
    return index < 0 ? 0 : 1 << index;
}

// The unit a collider belongs to: its own object or a parent (an attack or action sphere).
ColliderInfo* InfoOf(Engine::Collider* collider) {
    Engine::SceneObject* object = collider ? collider->Owner() : nullptr;
    return object ? object->GetComponentInParent<ColliderInfo>() : nullptr;
}

// Null covers both a missing controller and one whose brain is not an AI, so GetEnemy checks the
// controller first.
AI* BrainOf(IUnitController* controller) { return controller ? dynamic_cast<AI*>(controller->AI()) : nullptr; }

} // namespace

AIHollocks::AIHollocks(Engine::SceneObject* unitObject)
    : AI(unitObject), enemiesMask(MaskOf("ActionSphere")), neutralMask(MaskOf("Neutral")) {}

AIHollocks::~AIHollocks() = default;

MABBEX::PlayerMabbex* AIHollocks::PlayerMabbexTarget() const { return playerMabbexTarget.Get(); }

MABBEX::PlayerMabbex* AIHollocks::OwnBand() { return dynamic_cast<MABBEX::PlayerMabbex*>(Player()); }

void AIHollocks::OnDestroyed() {
    // The connection's callback holds a bare pointer to this brain, so it must be cut here.
    AI::OnDestroyed();
    StopChase();
}

void AIHollocks::StopChase() { chase.Disconnect(); }

void AIHollocks::SetTarget(Engine::SceneObject* target) {
    targetTransform.Reset(target);
    targetName = target ? target->Name() : std::string();
}

int AIHollocks::Collect(float radius, int mask) {
    // GetEnemy walks the whole buffer rather than the returned count, so pointers left from an
    // earlier, fuller query must be cleared.
    colliders.fill(nullptr);
    if (mask == 0) return 0;
    // The spheres searched for are triggers.
    return Engine::Physics::OverlapSphereNonAlloc(Position(), radius, std::span<Engine::Collider*>(colliders), mask,
                                                  Engine::QueryTriggerInteraction::Collide);
}

Engine::SceneObject* AIHollocks::GetSpawn() {
    // Spawn references can outlive their objects, so the draw is made among the live ones only.
    std::vector<Engine::SceneObject*> live;
    for (const auto& spawn : spawns)
        if (Engine::SceneObject* point = spawn.Get()) live.push_back(point);
    if (live.empty()) return nullptr;
    return live[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(live.size())))];
}

Engine::SceneObject* AIHollocks::GetRandomSpawn() {
    auto* respawns = ExtensionsBase::Exists(StaticType::RespawnController)
                         ? ExtensionsBase::Instance<IRespawnController>(StaticType::RespawnController)
                         : nullptr;
    Engine::SceneObject* point = respawns ? respawns->GetPoint(-1, 2.0f) : nullptr;
    if (!point) return nullptr;
    SetTarget(point);
    AddAction(AIStatus::Calmness, ActionsFactory::CreateFollow(point, this, SpotTime));
    return point;
}

IUnitController* AIHollocks::GetNeutral() {
    for (int i = 1; i <= NeutralRings; ++i) {
        // Each pass queries a full sphere, not a band between two radii: with a search distance of
        // 10, the third pass covers 0 to 30 m. One random hit is tried per pass, and if it leads
        // to no controller the search widens.
        const int found = Collect(searchDistance * static_cast<float>(i), neutralMask);
        SetAttackDistance(HuntDistance);
        if (found <= 0) continue;
        Qorv::ColliderInfo* info = InfoOf(colliders[static_cast<size_t>(Engine::Random::Range(0, found))]);
        if (IUnitController* controller = info ? info->PController() : nullptr) return controller;
    }
    return nullptr;
}

IUnitController* AIHollocks::GetEnemy() {
    MABBEX::PlayerMabbex* own = OwnBand();
    for (int i = 1; i <= EnemyRings; ++i) {
        enemiesFinded = Collect(EnemyRingWidth * static_cast<float>(i), enemiesMask);
        for (Engine::Collider* collider : colliders) {
            Qorv::ColliderInfo* info = collider ? InfoOf(collider) : nullptr;
            IUnitController* controller = info ? info->PController() : nullptr;
            if (!controller) continue;
            AI* brain = BrainOf(controller);
            // Leaders only: the player's (no brain) or another band's main bot.
            if (brain && (!brain->Main() || brain == this)) continue;
            // The single connection is released before the next candidate is judged, so at most
            // one band is listened to.
            StopChase();
            auto* band = dynamic_cast<MABBEX::PlayerMabbex*>(info->Player());
            if (!band || band == own || band->IsDead()) continue;
            playerMabbexTarget.Reset(band);
            chase = band->OnChange.Connect([this] { OnChangePlayer(); });
            // The comparison is strict: a leader with 40 units takes a band of 39 but passes over
            // one of 40.
            if (own && band->Count() < own->Count()) {
                SetAttackDistance(0.0f);
                return controller;
            }
        }
    }
    return nullptr;
}

void AIHollocks::OnChangePlayer() {
    MABBEX::PlayerMabbex* chased = playerMabbexTarget.Get();
    if (!chased) return;
    MABBEX::PlayerMabbex* own = OwnBand();
    // The same strict test as in GetEnemy keeps the chase; a brain without a band of its own fails
    // it and gives up.
    if (own && !chased->IsDead() && chased->Count() < own->Count()) return;
    StopChase();
    playerMabbexTarget.Reset();
    ClearActions();
    // Also before the brain's first tick, when no behaviour is current yet.
    if (BOTS::AIBehaviour* filed = GetBehaviour(status)) filed->ClearActions();
    // Filed after both clears, which would otherwise remove the new search too.
    AddAction(AIStatus::Calmness, ActionsFactory::CreateSearch(false, 0.01f, this));
}

bool AIHollocks::Search(bool enemy) {
    if (neutral) {
        Engine::SceneObject* spawn = GetSpawn();
        if (!spawn) return AI::Search(enemy);
        SetTarget(spawn);
        AddAction(AIStatus::Calmness, ActionsFactory::CreateFollow(spawn, this, StrollTime));
        return true;
    }
    // The random draw happens only for a walker search with aggression above 200; a wandering
    // leader leaves findEnemy as it was.
    const bool wander = !enemy && agressionCount > 200 && Engine::Random::Value() > 0.5f;
    if (!wander) {
        colliders.fill(nullptr);
        IUnitController* target = enemy ? GetEnemy() : nullptr;
        bool walkerSearch = !enemy;
        if (!target) {
            target = GetNeutral();
            walkerSearch = true;
        }
        // False only when GetEnemy supplied the target; a band search that fell back to walkers
        // counts as a walker search.
        findEnemy = walkerSearch;
        if (target) {
            SetTarget(target->Transform());
            AddAction(AIStatus::Calmness, ActionsFactory::CreateFollow(target, this, ChaseTime));
            return true;
        }
    }
    // Without a free spot the search goes on next frame rather than leaving the leader idle.
    return GetRandomSpawn() != nullptr;
}

} // namespace Qorv::BOTS
