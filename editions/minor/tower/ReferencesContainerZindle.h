#pragma once

#include "data/reference/ReferenceActionsADS.h"
#include "data/reference/ReferenceRoulettes.h"
#include "data/reference/ReferencesContainerBase.h"
#include "data/rewards/ReferenceRewardsCounter.h"
#include "editions/minor/tower/ReferenceSeasons.h"
#include "editions/minor/tower/ReferenceTowersZindle.h"
#include "editions/minor/tower/ReferenceUnitsZindle.h"
#include "engine/Fields.h"

#include <memory>
#include <string>
#include <vector>

namespace Qorv {

/// The tower-building edition's designer-data container (StaticType::ReferencesContainer): the
/// shared collections of the base, then the skins, roulettes, ad offers, seasons, reward cycles
/// and towers.
///
/// Designer fields after the base's: "units", "roulettes", "advertisements", "seasons",
/// "counterRewards", "towers", "designerFiles" (asset paths of files in the field form, read when
/// the container is created; an absent collection is made empty then).
class ReferencesContainerZindle : public ReferencesContainerBase {
public:
    using IReferencesContainer::GetRefs;

    std::shared_ptr<ReferenceUnitsZindle> units;
    std::shared_ptr<ReferenceRoulettes> roulettes;
    std::shared_ptr<ReferenceActionsADS> advertisements;
    std::shared_ptr<ReferenceSeasons> seasons;
    std::shared_ptr<ReferenceRewardsCounter> counterRewards;
    std::shared_ptr<ReferenceTowersZindle> towers;
    std::vector<std::string> designerFiles;

    /// RewardsCounter, Units, Actions, Roulettes, Seasons and Towers from the own fields; any other
    /// kind from the base.
    ReferenceCollection* GetRefs(ReferenceType type) override;
    /// Reads the designer files, then makes the absent collections empty.
    void LoadFiles();
    void DeclareFields(Engine::FieldVisitor& v);
    void DeclareCollections(Engine::FieldVisitor& v) override;

protected:
    void OnCreated() override;
};

} // namespace Qorv
