#pragma once

#include "data/reference/ReferenceActionsADS.h"
#include "data/reference/ReferenceRanks.h"
#include "data/reference/ReferenceTops.h"
#include "data/reference/ReferencesContainerBase.h"
#include "data/rewards/ReferenceRewardsCounter.h"
#include "data/rewards/ReferenceRewardsPlace.h"
#include "data/rewards/ReferenceRewardsStats.h"
#include "editions/followers/data/ReferenceEffectsMabbex.h"
#include "editions/followers/data/ReferenceUnitsMabbex.h"
#include "engine/Fields.h"
#include "flow/ReferenceQuests.h"

#include <memory>
#include <string>
#include <vector>

namespace Qorv::MABBEX {

/// The follower-gathering edition's designer-data container (StaticType::ReferencesContainer):
/// the shared collections of the base, then skins, ranks, quests, rewards by place, statistics
/// rewards ("rewards.result"), rewarded-ad actions, reward counters, leaderboards and leader
/// effects. Every kind it holds is answered here; any other goes to the base.
///
/// Designer fields after the base's: "units", "ranks", "quests", "rewardsPlace", "rewards",
/// "advertisements", "rewardsCounter", "tops", "effects", "designerFiles" (asset paths of files in
/// the field form, read when the container is created, over what the scene set).
class ReferencesContainerMabbex : public ReferencesContainerBase {
public:
    using IReferencesContainer::GetRefs;

    std::shared_ptr<ReferenceUnitsMabbex> units;
    std::shared_ptr<ReferenceRanks> ranks;
    std::shared_ptr<ReferenceQuests> quests;
    std::shared_ptr<ReferenceRewardsPlace> rewardsPlace;
    std::shared_ptr<ReferenceRewardsStats> rewards;
    std::shared_ptr<ReferenceActionsADS> advertisements;
    std::shared_ptr<ReferenceRewardsCounter> rewardsCounter;
    std::shared_ptr<ReferenceTops> tops;
    std::shared_ptr<ReferenceEffectsMabbex> effects;
    std::vector<std::string> designerFiles;

    /// The edition's kinds from its own fields (nullptr while a field is empty); any other kind
    /// from the base.
    ReferenceCollection* GetRefs(ReferenceType type) override;
    /// Reads the designer files; runs when the container is created.
    void LoadFiles();

    void DeclareFields(Engine::FieldVisitor& v);
    void DeclareCollections(Engine::FieldVisitor& v) override;

protected:
    void OnCreated() override;
};

} // namespace Qorv::MABBEX
