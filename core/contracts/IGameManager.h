#pragma once

#include "core/bus/ISender.h"
#include "core/registry/IStatic.h"
#include "core/bus/ISubscriber.h"

#include <glm/glm.hpp>
#include <string>

namespace Engine {
class Material;
class SceneObject;
} // namespace Engine

namespace Qorv {

class IPlayer;
class IUnit;

/// An edition's round manager (StaticType::GameManager): the units of the scene (IUnit; in the action
/// core each is an IUnitController), the one the player drives, and the queries and hooks the
/// editions answer. Members in slot order.
class IGameManager : public virtual IStatic, public virtual ISender, public virtual ISubscriber {
public:
    ~IGameManager() override = default;

    /// The controller the player drives, or nullptr.
    virtual IUnit* Current() const = 0;
    /// The object of Current, or nullptr.
    virtual Engine::SceneObject* CurrentTransform() const = 0;
    /// A band's place in a round.
    virtual int GetPosition(IPlayer* player) = 0;
    /// The effect id of a team.
    virtual int GetEffect(int team) = 0;
    /// The material of a team, or nullptr.
    virtual Engine::Material* GetMaterial(int team) = 0;
    /// The colour of a team.
    virtual glm::vec4 GetColor(int team) = 0;
    /// Makes a unit of the object ready for a battle; gives its controller, or nullptr.
    virtual IUnit* PrepareToBattle(Engine::SceneObject* object, const std::string& dataUnitId, bool isMe,
                                   int team) = 0;
    /// Makes controller the driven one and tells the subscribers (Message::Choose).
    virtual void SetCurrent(IUnit* controller) = 0;
    /// Appends a unit to the list.
    virtual void AddController(IUnit* unit) = 0;
    virtual void AddPlayer(Engine::SceneObject* player) = 0;
    virtual void RemovePlayer(Engine::SceneObject* player) = 0;
    virtual void SetActionSphere(Engine::SceneObject* object, const std::string& dataUnitId, int team,
                                 float radius) = 0;
    /// The listed unit nearest to unit's line of sight within 60 units, or nullptr.
    virtual IUnit* GetAngleTech(IUnit* unit) = 0;
    virtual void RemoveBonus(Engine::SceneObject* bonus) = 0;
    /// The bonus nearest to a position, or nullptr.
    virtual Engine::SceneObject* GetNearBonus(glm::vec3 position) = 0;
};

} // namespace Qorv
