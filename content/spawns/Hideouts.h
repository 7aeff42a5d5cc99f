#pragma once

#include "content/Resource.h"
#include "content/ResourcesContainer.h"
#include "core/bus/ISubscriber.h"
#include "core/registry/IStatic.h"
#include "core/types/MapTheme.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/registry/StaticService.h"
#include "data/settings/Clamper.h"
#include "engine/EnumNames.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Qorv {

QORV_ENUM(HideoutSize, int32_t, Small = 0, Medium = 1, Big = 2)

/// A cover prop: a resource row with its size and the map theme it belongs to.
/// Designer fields: "resource", "id", "size", "theme".
class Hideout : public Resource {
public:
    HideoutSize size = HideoutSize::Small;
    MapTheme theme = MapTheme::Military;

    void DeclareFields(Engine::FieldVisitor& v) {
        Resource::DeclareFields(v);
        QORV_FIELD(v, size);
        QORV_FIELD(v, theme);
    }
};

class IHideoutSpawner;

/// Spawn points that share a cap: `setting.current` counts the props made for the group and
/// `setting.max` caps them. Designer fields: "name", "setting", "group".
class HideoutsGroup {
public:
    std::string name = "Team";
    Clamper setting{1.0f, 0.0f, 3.0f};
    int32_t group = 0;
    /// Filled at run time.
    std::vector<Engine::Ref<Engine::Object>> spawners;

    void DeclareFields(Engine::FieldVisitor& v);
    /// True (and one place used) while the count is below the cap.
    bool TrySpawn();
};

/// A place for a cover prop.
class IHideoutSpawner {
public:
    virtual ~IHideoutSpawner() = default;
    /// The group number: -1 for none, 0 for the uncapped group.
    virtual int32_t Group() const = 0;
    virtual glm::vec4 GizmosColor() const = 0;
    virtual glm::vec3 Position() const = 0;
    virtual glm::quat Rotation() const = 0;
    /// A size the prop may have, drawn at random.
    virtual HideoutSize RandomSize() const = 0;
};

/// The cover-prop service.
class IHideouts : public virtual IStatic {
public:
    virtual void AddSpawnerToGroup(IHideoutSpawner* spawner) = 0;
    /// A prop for the spawn point, or nullptr.
    virtual Engine::SceneObject* Instantiate(IHideoutSpawner* spawner) = 0;
};

namespace SCENE {

/// The cover-prop service (StaticType::Hideouts), made with the battle scene. When created it sorts
/// its props by size, keeping those of the Common theme and of the current map's themes (from the
/// scene service); without a scene service or a current map it logs an error and keeps none, so it
/// makes no props. Spawn points of group 1 and above share their group's cap; groups the designer
/// did not list are added with the defaults when a spawn point names them.
///
/// Designer fields: those of ResourcesContainer, then "hideouts", "groups".
class Hideouts : public ResourcesContainer, public IHideouts, public StaticService {
public:
    std::vector<Hideout> hideouts;
    std::vector<HideoutsGroup> groups;

    void DeclareFields(Engine::FieldVisitor& v) {
        ResourcesContainer::DeclareFields(v);
        QORV_FIELD(v, hideouts);
        QORV_FIELD(v, groups);
    }

    std::vector<const IResource*> GetResources() override;
    std::string Description() const override;
    void SetDescription(const std::string& value) override;
    void Reaction(Qorv::Message, const MessageParameters&) override {}
    bool IsEmpty() const override { return false; }
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Hideouts; }

    void AddSpawnerToGroup(IHideoutSpawner* spawner) override;
    Engine::SceneObject* Instantiate(IHideoutSpawner* spawner) override;

    /// The themes of the map current at creation.
    const std::vector<MapTheme>& Themes() const { return themes; }
    /// The ids of the usable props of a size, in designer order (nullptr when none fits).
    const std::vector<int32_t>* Usable(HideoutSize size) const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Sort();

    std::vector<MapTheme> themes;
    // Ids of the usable props by size; a size without one has no entry.
    std::map<HideoutSize, std::vector<int32_t>> sortedHideouts;
};

/// A place for a cover prop in the scene. When it starts it hands itself to the service; on
/// Message::Spawn it asks, with the chance `probability`, for a prop, which becomes a child of its
/// own parent.
///
/// Designer fields: "group", "sizes", "probability", "gizmosColor".
class HideoutSpawner : public SceneBehaviourBase, public ISubscriber, public IHideoutSpawner {
public:
    int32_t group = -1;
    std::vector<HideoutSize> sizes{HideoutSize::Small};
    float probability = 0.3f;
    glm::vec4 gizmosColor{0.5f, 0.0f, 0.0f, 1.0f};

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, group);
        QORV_FIELD(v, sizes);
        QORV_FIELD(v, probability);
        QORV_FIELD(v, gizmosColor);
    }

    int32_t Group() const override { return group; }
    glm::vec4 GizmosColor() const override { return gizmosColor; }
    glm::vec3 Position() const override;
    glm::quat Rotation() const override;
    HideoutSize RandomSize() const override;

    std::string Description() const override { return Owner() ? Owner()->Name() : std::string(); }
    void SetDescription(const std::string& value) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// One draw, and a prop when it wins; the prop or nullptr.
    Engine::SceneObject* Spawn();

protected:
    void OnStarted() override;
};

/// Marks prop templates; no data and no behaviour.
class HideoutMono : public SceneBehaviourBase {};

} // namespace SCENE
} // namespace Qorv
