#pragma once

#include "action/weapons/contracts/IBonusPickUp.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"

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

} // namespace Qorv::MABBEX
