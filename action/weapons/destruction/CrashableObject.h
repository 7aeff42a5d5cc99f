#pragma once

#include "action/weapons/contracts/ICollider.h"
#include "action/weapons/contracts/ICrashable.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/bus/SubscriberSender.h"
#include "engine/Fields.h"
#include "engine/Routine.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Qorv {

class Clamper;
class ICrashableContainer;
class IDamageableObject;
class IDestructible;
class IEffectSettings;
class IFractured;
class IShatter;
class ISettingsContainer;
class ISoundSettings;

/// A scene object that takes damage and breaks: its crash models show (detached into the scene),
/// its intact parts hide, its destroy effects and sound play; on Restore (the crashables registry
/// does it on Message::ToHangar) it is whole again with full hit points. Its numbers are the
/// object's ISettingsContainer's (HP). Id -1 keeps it out of the registries.
/// Designer fields: "id", "crashModels", "disableCrashModelDelay", "disableSceneObjects".
class CrashableObject : public SceneBehaviourBase, public SubscriberSender, public ICrashable, public ICollider {
public:
    int id = -1;
    std::vector<Engine::Ref<Engine::SceneObject>> crashModels;
    float disableCrashModelDelay = 0.0f;
    std::vector<Engine::Ref<Engine::SceneObject>> disableSceneObjects;

    void DeclareFields(Engine::FieldVisitor& v);

    // ICrashable
    int Id() const override { return id; }
    void SetId(int value) override { id = value; }
    std::string Name() const override { return Owner()->Name(); }
    /// The maximum of the hit points (nullptr before the start or without a holder).
    Clamper* HP() override { return hp.get(); }
    void GetDamage(int performerId, float damage, glm::vec3 point) override;
    void Death() override;
    void Restore() override;
    // ICollider
    ITeam* TeamController() const override { return nullptr; }
    /// GetDamage with the Damage entry's current value at the point.
    void Process(int performerId, Engine::Collider* collider, Settings* parameters, glm::vec3 point, int team) override;
    // ISender
    std::string Description() const override { return Owner()->Name(); }
    void SetDescription(const std::string&) override {}

    bool Crashed() const { return crashed; }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    struct ModelPlace {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };
    static Engine::Routine HideModels(Engine::Ref<CrashableObject> self, float delay);
    void HideCrashModels();

    std::shared_ptr<Clamper> hp;
    bool crashed = false;
    Engine::Ref<ISettingsContainer> settings;
    Engine::Ref<IDestructible> destructible;
    Engine::Ref<IShatter> shatter;
    Engine::Ref<IFractured> fractured;
    Engine::Ref<IDamageableObject> damageable;
    Engine::Ref<ISoundSettings> soundSettings;
    std::vector<Engine::Ref<IEffectSettings>> effects;
    Engine::Ref<ICrashableContainer> container;
    // Where each crash model sat under the object, to put it back on Restore.
    std::vector<ModelPlace> modelPlaces;
};

} // namespace Qorv
