#pragma once

#include "content/ObjectTemplate.h"
#include "content/spawns/IBundleTemplates.h"
#include "core/registry/StaticBehaviour.h"
#include "engine/Fields.h"

#include <memory>
#include <string>
#include <vector>

namespace Qorv {

/// The Arena's unit and weapon templates, read from the asset folder (StaticType::AssetBundlesLoader
/// as far as the loaders ask: IBundleTemplates). Each list is read on its first request; a path that
/// names no template logs one error line and is left out.
///
/// Designer fields: "units", "weapons" (template paths, "arena/Units/Soldier").
class ArenaTemplates : public StaticBehaviour, public IBundleTemplates {
public:
    std::vector<std::string> units;
    std::vector<std::string> weapons;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, units);
        QORV_FIELD(v, weapons);
    }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::AssetBundlesLoader; }
    std::vector<std::shared_ptr<const ObjectTemplate>> GetAllTemplates(AssetBundleType type) override;

private:
    using Templates = std::vector<std::shared_ptr<const ObjectTemplate>>;
    const Templates& Read(const std::vector<std::string>& paths, Templates& cache, bool& read) const;

    mutable Templates unitTemplates;
    mutable Templates weaponTemplates;
    mutable bool unitsRead = false;
    mutable bool weaponsRead = false;
};

} // namespace Qorv
