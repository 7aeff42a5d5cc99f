#pragma once

// Setup shared by the bot tests: a world at 1/60 s a frame with the action components, a bot
// unit (a recording controller with its settings), stand-ins of the navigation, ways and
// dispatcher services, and scripted draws.

#include "tests/core/CoreFixture.h"

#include "action/ActionComponents.h"
#include "action/units/IWays.h"
#include "action/units/Way.h"
#include "action/units/bots/AI.h"
#include "action/units/bots/ActionsFactory.h"
#include "action/units/contracts/INavigation.h"
#include "action/units/contracts/IUnitController.h"
#include "action/units/controllers/SettingsContainer.h"
#include "action/units/contracts/IAIDispacther.h"
#include "core/registry/StaticBehaviour.h"
#include "core/bus/SubscriberSender.h"
#include "engine/SceneObject.h"
#include "engine/IRandomSource.h"
#include "engine/Random.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace QorvBotsTest {

/// A unit controller that records its axes and holds the unit's settings.
class BotController : public Engine::Behaviour, public Qorv::SubscriberSender, public Qorv::IUnitController {
public:
    std::vector<glm::vec2> axes;
    int team = 0;
    bool withSettings = true;

    std::string Description() const override { return "[BotController]"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message, const Qorv::MessageParameters&) override {}
    float Speed() const override { return 0.0f; }
    void SetSpeed(float) override {}
    Qorv::IAI* AI() const override { return ai.Get(); }
    void SetAI(Qorv::IAI* value) override { ai.Reset(value); }
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    bool IsMine() const override { return false; }
    Engine::SceneObject* Transform() const override { return Owner(); }
    std::string Name() const override { return Owner()->Name(); }
    Qorv::IWeaponSwitcher* WeaponSwitcher() const override { return nullptr; }
    int Team() const override { return team; }
    Qorv::ISettingsContainer* SettingsContainer() override {
        return withSettings ? Qorv::SettingsContainer::Of(Owner()) : nullptr;
    }
    void SetAxis(float x, float z) override { axes.emplace_back(x, z); }
    void AddSubscriberToWeapons(Qorv::ISubscriber*) override {}

    glm::vec2 LastAxis() const { return axes.empty() ? glm::vec2(-9.0f) : axes.back(); }

private:
    Engine::Ref<Qorv::IAI> ai;
};

/// The navigation service: answers every query with the corners set by the test.
class ScriptedNavigation : public Qorv::StaticBehaviour, public Qorv::INavigation {
public:
    std::vector<glm::vec3> corners;
    int queries = 0;
    glm::vec3 lastOrigin{0.0f};

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Navigation; }
    std::vector<glm::vec3> GetWay(glm::vec3, glm::vec3, Qorv::IAI*) override { return corners; }
    int GetWayNonAlloc(glm::vec3 origin, glm::vec3, Qorv::IAI*, std::span<glm::vec3> way) override {
        ++queries;
        lastOrigin = origin;
        size_t n = std::min(corners.size(), way.size());
        for (size_t i = 0; i < n; ++i) way[i] = corners[i];
        return static_cast<int>(n);
    }
    glm::vec3 GetPoint(glm::vec3 point) override { return point; }
};

/// The ways service: one way for every request.
class OneWay : public Qorv::StaticBehaviour, public Qorv::IWays {
public:
    Engine::Ref<Qorv::Way> way;
    std::vector<int> indexes;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Ways; }
    Qorv::Way* GetRandom() override {
        indexes.push_back(-1);
        return way.Get();
    }
    Qorv::Way* GetByIndex(int index) override {
        indexes.push_back(index);
        return way.Get();
    }
};

/// A dispatcher that records the owner changes of brains.
class OwnerDispatcher : public Qorv::StaticBehaviour, public Qorv::IAIDispacther {
public:
    struct Change {
        int oldTeam;
        int newTeam;
        Qorv::IAI* bot;
    };
    std::vector<Change> changes;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::AIDispatcher; }
    const std::vector<std::string>& Nicks() const override { return nicks; }
    void SetOwner(int oldTeam, int newTeam, Qorv::IAI* bot) override { changes.push_back({oldTeam, newTeam, bot}); }
    std::vector<std::string> nicks;
};

/// Every draw gives the same number.
class FixedDraw : public Engine::IRandomSource {
public:
    int value = 0;
    int Range(int, int) override { return value; }
    float Range(float min, float) override { return min; }
};

class BotsFixture : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        Qorv::RegisterActionComponents();
        previousRandom = Engine::Random::SetSource(&draw);
        Create<Qorv::BOTS::ActionsFactory>("Factory");
        Step();
    }
    void TearDown() override { Engine::Random::SetSource(previousRandom); }

    /// A bot unit at a position: a controller and a speed setting of (2, 5, 8); its brain is
    /// made by the caller.
    BotController* Unit(glm::vec3 position = glm::vec3(0.0f), const std::string& name = "Bot") {
        Engine::SceneObject* object = world.CreateObject(name);
        object->SetPosition(position);
        auto* settings = object->AddComponent<Qorv::SettingsContainer>();
        settings->SetSetting(Qorv::SettingName::Speed, std::make_shared<Qorv::Clamper>(2.0f, 5.0f, 8.0f));
        return object->AddComponent<BotController>();
    }

    /// A brain of the type for the unit, held by the test.
    template <class Brain = Qorv::BOTS::AI>
    Brain* MakeBrain(BotController* unit) {
        brains.push_back(std::make_unique<Brain>(unit->Owner()));
        unit->SetAI(brains.back().get());
        return static_cast<Brain*>(brains.back().get());
    }

    /// A way object with a child per point and the given mode.
    Qorv::Way* MakeWay(const std::vector<glm::vec3>& points, Qorv::PatrolMode mode) {
        Engine::SceneObject* object = world.CreateObject("Lane");
        object->SetTag("Way");
        for (size_t i = 0; i < points.size(); ++i)
            world.CreateObject(std::string(1, 'P').append(std::to_string(i)), object)->SetLocalPosition(points[i]);
        auto* way = object->AddComponent<Qorv::Way>();
        way->mode = mode;
        return way;
    }

    /// Brain ticks, one per frame.
    void Tick(Qorv::BOTS::AI* brain, int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            Step();
            brain->OnFrame();
        }
    }

    FixedDraw draw;
    Engine::IRandomSource* previousRandom = nullptr;
    std::vector<std::unique_ptr<Qorv::BOTS::AI>> brains;
};

} // namespace QorvBotsTest
