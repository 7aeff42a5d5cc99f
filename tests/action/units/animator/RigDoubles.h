#pragma once

// What the animator tests share: a rig controller made of named parameters, a hit points system
// that only sends, and a watcher of what a sender broadcasts.

#include "action/weapons/contracts/IHitPointsSystem.h"
#include "core/bus/SubscriberSender.h"
#include "engine/Behaviour.h"
#include "engine/Json.h"
#include "engine/animation/AnimatorController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace QorvAnimatorTest {

/// A controller with the parameters given as (name, kind) pairs, kinds as the file writes them
/// ("Float", "Int", "Bool", "Trigger"), and one layer that stays in an empty state, so triggers
/// stay set until a test reads them.
inline std::shared_ptr<Engine::AnimatorController> RigController(
    const std::vector<std::pair<std::string, std::string>>& parameters) {
    std::string text = R"({"parameters": [)";
    for (size_t i = 0; i < parameters.size(); ++i)
        text += (i ? "," : "") + std::string(R"({"name": ")") + parameters[i].first + R"(", "type": ")" +
                parameters[i].second + R"("})";
    text += R"(], "layers": [{"name": "Base Layer", "ikPass": true, "defaultState": "Empty", "states": [{"name": "Empty"}]}]})";
    auto parsed = Engine::Json::Parse(text);
    EXPECT_TRUE(parsed && parsed->AsDict());
    return Engine::AnimatorController::FromDict(*parsed->AsDict(), "Rig");
}

/// A hit points system that only sends what a test tells it to.
class HitPointsStandIn : public Engine::Behaviour, public Qorv::SubscriberSender, public Qorv::IHitPointsSystem {
public:
    std::string Description() const override { return "[HitPoints]"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message, const Qorv::MessageParameters&) override {}
    std::string Name() const override { return "HitPoints"; }
    Qorv::ITeam* TeamController() const override { return nullptr; }
    void Process(int, Engine::Collider*, Qorv::Settings*, glm::vec3, int) override {}
    int Team() const override { return 0; }
    void SetTeam(int) override {}
    Qorv::Clamper* HitPoints() override { return nullptr; }
    int ViewID() const override { return 0; }
    Engine::SceneObject* SceneObject() const override { return Owner(); }
    bool Damage(int, int, float) override { return false; }
};

} // namespace QorvAnimatorTest
