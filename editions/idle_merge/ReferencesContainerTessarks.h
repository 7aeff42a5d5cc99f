#pragma once

#include "data/reference/ReferenceActions.h"
#include "data/reference/ReferenceRanks.h"
#include "data/reference/ReferenceRoulettes.h"
#include "data/reference/ReferenceTops.h"
#include "data/reference/ReferenceTutorials.h"
#include "data/reference/ReferencesContainerBase.h"
#include "data/rewards/ReferenceRewardsCounter.h"
#include "editions/idle_merge/reference/ReferenceFeatures.h"
#include "editions/idle_merge/reference/ReferenceMembers.h"
#include "editions/idle_merge/reference/ReferencePermanentBonuses.h"
#include "editions/idle_merge/reference/ReferenceRandomBonuses.h"
#include "editions/idle_merge/reference/ReferenceSettingsUnitLevels.h"
#include "editions/idle_merge/reference/ReferenceSlots.h"
#include "editions/idle_merge/reference/ReferenceTimeBonuses.h"
#include "editions/idle_merge/reference/ReferenceTimeWarps.h"
#include "editions/idle_merge/reference/ReferenceUnits.h"
#include "engine/Fields.h"
#include "flow/ReferenceQuests.h"

#include <memory>
#include <string>
#include <vector>

namespace Qorv {

/// The idle merge edition's designer-data container (StaticType::ReferencesContainer): the shared
/// collections of the base, then ships, slots, ranks, level settings, upgrade lines, timed boosts,
/// random bonuses, exchange actions, time warps, roulettes, quests, leaderboards, members,
/// tutorials, features and reward cycles. Every kind it holds is answered here; any other goes to the base.
///
/// The collections are designer data of the container's scene object. The scene may also name
/// asset files, read when the container is created (before anything asks for a collection), in
/// this order:
/// - "designerFiles": each a dictionary of this container's collection fields, in the form the
///   scene itself uses ({"slots": {...}, "ranks": {...}}), read over what is already set;
/// - "jsonFiles": each one collection in its designer JSON ({"items": [...], "type": n}), merged
///   by record id into the collection of that type (made when the container has none). Records
///   read this way fill in what the designers left out (a ship's default speed and earning, the
///   names and icons of upgrade grades).
/// A file that cannot be read, or a bad field in one, is reported and the rest is still read. Lines
/// about a record of a JSON file name the file and the record; a key that no reader of the record
/// asks for is warned about.
///
/// Designer fields after the base's: "units", "slots", "ranks", "settingsUnitLevels",
/// "permanentBonuses", "timeBonuses", "randomBonuses", "actions", "timeWarps", "roulettes",
/// "quests", "tops", "members", "tutorials", "features", "rewardsCounter", "designerFiles",
/// "jsonFiles".
class ReferencesContainerTessarks : public ReferencesContainerBase {
public:
    using IReferencesContainer::GetRefs;

    /// The edition's kinds from its own fields (nullptr while a field is empty); any other kind
    /// from the base.
    ReferenceCollection* GetRefs(ReferenceType type) override;

    /// Reads the designer files, then the JSON files (see the class). Runs when the container is
    /// created; a container filled in code calls it after setting the lists.
    void LoadFiles();

    void DeclareFields(Engine::FieldVisitor& v);
    /// The collection fields alone (the base's and the edition's), as a designer file holds them.
    void DeclareCollections(Engine::FieldVisitor& v) override;

    std::shared_ptr<ReferenceUnits> units;
    std::shared_ptr<ReferenceSlots> slots;
    std::shared_ptr<ReferenceRanks> ranks;
    std::shared_ptr<ReferenceSettingsUnitLevels> settingsUnitLevels;
    std::shared_ptr<ReferencePermanentBonuses> permanentBonuses;
    std::shared_ptr<ReferenceTimeBonuses> timeBonuses;
    std::shared_ptr<ReferenceRandomBonuses> randomBonuses;
    std::shared_ptr<ReferenceActions> actions;
    std::shared_ptr<ReferenceTimeWarps> timeWarps;
    std::shared_ptr<ReferenceRoulettes> roulettes;
    std::shared_ptr<ReferenceQuests> quests;
    std::shared_ptr<ReferenceTops> tops;
    std::shared_ptr<ReferenceMembers> members;
    std::shared_ptr<ReferenceTutorials> tutorials;
    std::shared_ptr<ReferenceFeatures> features;
    std::shared_ptr<ReferenceRewardsCounter> rewardsCounter;

    /// Asset paths of files in the scene's field form.
    std::vector<std::string> designerFiles;
    /// Asset paths of collections in designer JSON.
    std::vector<std::string> jsonFiles;

protected:
    void OnCreated() override;

private:
    void ReadJsonFile(const std::string& path);
    /// The collection of the kind, made empty when the field is absent; nullptr for a kind this
    /// container does not hold.
    ReferenceCollection* MakeCollection(ReferenceType type);
};

} // namespace Qorv
