#pragma once

#include "content/ObjectTemplate.h"
#include "core/types/AssetBundleType.h"
#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Qorv {

/// Places copies of the object templates of one bundle kind at spawn points: the active direct
/// children of the active object named `spawnsParentName`. Each message of `spawnMessages` starts
/// a spawn one frame later, in which every spawn point gets a random template with the chance
/// `probability`; nothing removes earlier copies. The templates are fetched from the bundle
/// service (IBundleTemplates) on the first Message::SetPage [Page::Base], and fetched again on
/// every Message::BundleLoaded of its kind after that, so a bundle that arrives late still counts.
///
/// It subscribes to the UI, units, scene and bundle services when it starts.
/// Designer fields: "spawnsParentName", "assetBundleType", "probability", "spawnMessages".
class SceneObjectsLoader : public SceneBehaviourBase, public virtual ISubscriber {
public:
    std::string spawnsParentName;
    AssetBundleType assetBundleType = AssetBundleType::None;
    float probability = 0.5f;
    std::vector<Qorv::Message> spawnMessages{Qorv::Message::LevelLoaded, Qorv::Message::ZindleChase};

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, spawnsParentName);
        QORV_FIELD(v, assetBundleType);
        QORV_FIELD(v, probability);
        QORV_FIELD(v, spawnMessages);
    }

    /// "[<class>] <object name>" unless set.
    std::string Description() const override;
    void SetDescription(const std::string& value) override { description = value; }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Fetches the templates of the bundle kind (an empty list when the service has none).
    virtual void Load();
    /// A uniformly random spawn point (after FindSpawns), or nullptr.
    virtual Engine::SceneObject* GetRandomSpawn();
    /// Refills the spawn points: the active children, in order, of the active spawn parent.
    virtual void FindSpawns();
    /// One spawn over every spawn point.
    virtual void Spawn();
    /// Equips a copy just made; the base does nothing.
    virtual void PrepareModelToSpawn(Engine::SceneObject* model);
    /// The copy of templates[index] at parent. -1 (or any negative index) and an empty list are
    /// refused with an error line (nullptr); an index past the end is logged and 0 is used.
    virtual Engine::SceneObject* InstantiateModel(int index, Engine::SceneObject* parent,
                                                  const std::vector<std::shared_ptr<const ObjectTemplate>>& templates);
    /// A copy of the template at the scene root, at the parent's world position and rotation with
    /// the parent's local scale, named as the template; nullptr when it could not be built.
    virtual Engine::SceneObject* InstantiateModel(const ObjectTemplate& model, Engine::SceneObject* parent);

    const std::vector<std::shared_ptr<const ObjectTemplate>>& Container() const { return container; }
    /// The spawn points of the last FindSpawns.
    std::vector<Engine::SceneObject*> Spawners() const;
    bool Loaded() const { return loaded; }

protected:
    void OnStarted() override;
    void OnDestroyed() override;
    /// The class name used in the description.
    virtual std::string ClassName() const { return "SceneObjectsLoader"; }

private:
    static Engine::Routine SpawnNextFrame(Engine::Ref<SceneObjectsLoader> self);

    std::vector<std::shared_ptr<const ObjectTemplate>> container;
    std::vector<Engine::Ref<Engine::SceneObject>> spawners;
    bool loaded = false;
    std::string description;
};

} // namespace Qorv
