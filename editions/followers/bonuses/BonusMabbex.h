#pragma once

#include "action/weapons/contracts/IBonusPickUp.h"
#include "core/components/SceneBehaviourBase.h"
#include "data/rewards/ReferenceRewardUniversal.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>

namespace Qorv {
class ColliderInfo;
class IAIDispacther;
} // namespace Qorv

namespace Qorv::MABBEX {

/// A bonus lying on the ground until a band leader's attack sphere takes it. Taking it (Get, with
/// the leader's collider info): the round manager forgets it and it is destroyed, its sound plays
/// when the player's band took it, its effect plays where it lay; then the kind does its own step.
/// A plain bonus does only that.
/// Designer fields: "duration" (10 s), "bonusType" (the member type, "x2": the timed bonus it starts), "sprite", "root"
/// (the point the bonus pointer aims at), "getSound", "getEffect", "permanentEffect" (-1: none).
class BonusMabbex : public SceneBehaviourBase, public IBonusPickUp {
public:
    float duration = 10.0f;
    std::string type = "x2";
    Engine::UI::Sprite sprite;
    Engine::Ref<Engine::SceneObject> root;
    int getSound = -1;
    int getEffect = -1;
    int permanentEffect = -1;

    void DeclareFields(Engine::FieldVisitor& v);

    virtual void Get(ColliderInfo* leader);

    Engine::SceneObject* Root() const { return root.Get(); }
    const Engine::UI::Sprite& Sprite() const { return sprite; }
    /// The bot dispatcher, or nullptr.
    IAIDispacther* AIDispacther();

protected:
    /// The band of the leader's collider info, or nullptr.
    static class PlayerMabbex* Band(ColliderInfo* leader);
};

/// "magnet": the action sphere widens to radius (24 m) while it runs, then defaultRadius (8 m).
class BonusMagnet : public BonusMabbex {
public:
    float radius = 24.0f;
    float defaultRadius = 8.0f;
    void DeclareFields(Engine::FieldVisitor& v);
    void Get(ColliderInfo* leader) override;
};

/// "radius": as the magnet, 16 m by default.
class BonusRadius : public BonusMagnet {
public:
    BonusRadius() { radius = 16.0f; }
};

/// "speed": the leader runs at speed (20) while it runs, then defaultSpeed (10).
class BonusSpeed : public BonusMabbex {
public:
    float speed = 20.0f;
    float defaultSpeed = 10.0f;
    void DeclareFields(Engine::FieldVisitor& v);
    void Get(ColliderInfo* leader) override;
};

/// A timed bonus with nothing of its own to hand over ("shield", "x2").
class BonusUniversal : public BonusMabbex {
public:
    void Get(ColliderInfo* leader) override;
};

/// count walkers spawned where it lay.
class BonusPlus10 : public BonusMabbex {
public:
    int count = 10;
    void DeclareFields(Engine::FieldVisitor& v);
    void Get(ColliderInfo* leader) override;
};

/// A reward paid to the player when the player's band takes it (a rival's take pays nothing).
class BonusReward : public BonusMabbex {
public:
    std::shared_ptr<ReferenceRewardUniversal> reward;
    void DeclareFields(Engine::FieldVisitor& v);
    void Get(ColliderInfo* leader) override;
};

} // namespace Qorv::MABBEX
