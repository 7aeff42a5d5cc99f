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
#include "content/spawns/HideoutsGroup.h"
#include "content/spawns/IHideouts.h"
#include "content/spawns/Hideout.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Qorv {

class IHideoutSpawner;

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

} // namespace SCENE
} // namespace Qorv
