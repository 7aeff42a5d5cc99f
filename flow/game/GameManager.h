#pragma once

#include "core/contracts/IGameManager.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "engine/Fields.h"

#include <vector>

namespace Qorv {

/// Base of every edition's round manager (StaticType::GameManager): it keeps the unit controllers
/// of the scene and the one the player drives, and finds target units by angle or distance. Its
/// hooks answer neutrally (no position, no effect, no material, white, no unit, no bonus); the
/// editions override them.
///
/// Controllers are held weakly: a unit destroyed with its scene drops out of every query and
/// Current reads as none.
///
/// Designer field: "multiplayer" (kept for the editions; the base does not read it).
class GameManager : public StaticBehaviour, public virtual IGameManager {
public:
    bool multiplayer = false;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, multiplayer); }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::GameManager; }
    /// Does nothing: the base hears no message.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    IUnit* Current() const override;
    Engine::SceneObject* CurrentTransform() const override;
    int GetPosition(IPlayer* player) override;
    int GetEffect(int team) override;
    Engine::Material* GetMaterial(int team) override;
    glm::vec4 GetColor(int team) override;
    IUnit* PrepareToBattle(Engine::SceneObject* object, const std::string& dataUnitId, bool isMe,
                   int team) override;
    /// Current := controller; logs "Set current: [name]" and sends Choose [controller, its object].
    void SetCurrent(IUnit* controller) override;
    /// Appends the unit (no duplicate check); nullptr is ignored.
    void AddController(IUnit* unit) override;
    void AddPlayer(Engine::SceneObject* player) override;
    void RemovePlayer(Engine::SceneObject* player) override;
    void SetActionSphere(Engine::SceneObject* object, const std::string& dataUnitId, int team, float radius) override;
    /// Among the other listed units within 60 units of unit, the one at the smallest angle from
    /// unit's forward direction; the earliest listed wins a tie; nullptr when none is in range.
    IUnit* GetAngleTech(IUnit* unit) override;
    void RemoveBonus(Engine::SceneObject* bonus) override;
    Engine::SceneObject* GetNearBonus(glm::vec3 position) override;

    /// Removes the unit from the list (every entry of it).
    void RemoveController(IUnit* unit);
    /// The nearest other listed unit; ties keep the earlier one; nullptr when there is none.
    IUnit* GetNearTech(IUnit* unit);
    /// Does nothing in the base.
    void InitGame() {}
    /// The listed units that still live, in list order.
    std::vector<IUnit*> Units() const;

protected:
    void OnStarted() override;

private:
    std::vector<Engine::Ref<IUnit>> units;
    Engine::Ref<IUnit> current;
};

} // namespace Qorv
