#pragma once

// The round manager as a registered service that answers neutrally (no unit, no position, no
// effect, no material, white, no bonus) and keeps nothing it is told; tests derive from it and
// answer what their code asks.

#include "core/contracts/IGameManager.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"

#include <glm/glm.hpp>

#include <string>

namespace QorvTest {

class QuietGameManager : public Qorv::StaticBehaviour, public Qorv::IGameManager {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::GameManager; }
    Qorv::IUnit* Current() const override { return nullptr; }
    Engine::SceneObject* CurrentTransform() const override { return nullptr; }
    int GetPosition(Qorv::IPlayer*) override { return -1; }
    int GetEffect(int) override { return -1; }
    Engine::Material* GetMaterial(int) override { return nullptr; }
    glm::vec4 GetColor(int) override { return glm::vec4(1.0f); }
    Qorv::IUnit* PrepareToBattle(Engine::SceneObject*, const std::string&, bool, int) override {
        return nullptr;
    }
    void SetCurrent(Qorv::IUnit*) override {}
    void AddController(Qorv::IUnit*) override {}
    void AddPlayer(Engine::SceneObject*) override {}
    void RemovePlayer(Engine::SceneObject*) override {}
    void SetActionSphere(Engine::SceneObject*, const std::string&, int, float) override {}
    Qorv::IUnit* GetAngleTech(Qorv::IUnit*) override { return nullptr; }
    void RemoveBonus(Engine::SceneObject*) override {}
    Engine::SceneObject* GetNearBonus(glm::vec3) override { return nullptr; }
};

} // namespace QorvTest
