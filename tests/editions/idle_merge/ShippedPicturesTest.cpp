// Every picture the shipped records show, including those they make from their level or id (a
// ship's five pictures and its large variant, an upgrade grade's icon, the large variants the
// congratulation windows ask a price's record for), is a picture file that loads. The pictures the
// data and templates name literally are checked by the content tests.

#include "tests/core/CoreFixture.h"

#include "content/ContentComponents.h"
#include "content/SpriteAsset.h"
#include "core/components/CoreComponents.h"
#include "core/registry/ExtensionsBase.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/DataLookups.h"
#include "data/prices/ReferencePrices.h"
#include "data/reference/ReferenceCollection.h"
#include "data/reference/ReferenceIcon.h"
#include "data/reference/ReferenceQuest.h"
#include "data/reference/ReferenceQuestGrades.h"
#include "data/reference/ReferenceRank.h"
#include "data/requirements/RequirementUnitLevel.h"
#include "editions/idle_merge/TessarksComponents.h"
#include "editions/idle_merge/reference/ReferenceBonusGrades.h"
#include "editions/idle_merge/reference/ReferencePermanentBonus.h"
#include "editions/idle_merge/reference/ReferencePermanentBonuses.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "editions/idle_merge/reference/ReferenceUnits.h"
#include "engine/Assets.h"
#include "engine/SceneLoader.h"
#include "flow/FlowComponents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "tests/support/SourceDir.h"

using namespace Qorv;

namespace {

class ShippedPictures : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        previousAssets = Engine::Assets::Root();
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
        RegisterCoreComponents();
        RegisterContentComponents();
        RegisterFlowComponents();
        RegisterTessarksComponents();
        Engine::SceneLoader::LoadScene(world, "scenes/Tessarks.json");
        Step(2);
    }
    void TearDown() override { Engine::Assets::SetRoot(previousAssets); }

    // Notes the picture when it is empty (a record that the game shows without a picture) or does
    // not load.
    void Expect(const std::string& record, const std::string& what, const std::string& picture) {
        ++checked;
        if (picture.empty()) {
            missing.push_back(record + ": " + what + " is empty");
            return;
        }
        if (!SpriteAsset::Load(picture)) missing.push_back(record + ": " + what + " '" + picture + "' is no picture");
    }

    template <class Each>
    void ForEach(ReferenceType type, Each each) {
        auto* collection = ExtensionsBase::GetRefs<ReferenceCollection>(type);
        ASSERT_NE(collection, nullptr) << static_cast<int>(type);
        EXPECT_FALSE(collection->Items().empty()) << static_cast<int>(type);
        for (const auto& item : collection->Items())
            if (auto* record = dynamic_cast<ReferenceIcon*>(item.get())) each(*record);
    }

    std::filesystem::path previousAssets;
    std::vector<std::string> missing;
    size_t checked = 0;
};

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

TEST_F(ShippedPictures, EveryRecordTheGameShowsHasItsPictures) {
    ASSERT_TRUE(ExtensionsBase::Exists(StaticType::ReferencesContainer));
    // Records shown by their icon, and those whose large variant a congratulation asks for.
    for (ReferenceType type : {ReferenceType::Resources, ReferenceType::TimeBonuses, ReferenceType::RandomBonuses,
                               ReferenceType::TimeWarps, ReferenceType::Features, ReferenceType::Ranks,
                               ReferenceType::Quests, ReferenceType::Actions, ReferenceType::Roulettes,
                               ReferenceType::Slots})
        ForEach(type, [&](ReferenceIcon& record) { Expect(record.Id(), "icon", record.Icon()); });
    for (const char* paid : {"resources.gold", "resources.gems", "resources.premium", "resources.experience"})
        if (auto* resource = ExtensionsBase::GetRef<ReferenceIcon>(ReferenceType::Resources, paid))
            Expect(paid, "large icon", resource->GetIcon("slot", "hr"));
    for (ReferenceType type : {ReferenceType::TimeBonuses, ReferenceType::RandomBonuses})
        ForEach(type, [&](ReferenceIcon& record) { Expect(record.Id(), "large icon", record.GetIcon("slot", "hr")); });

    // Ships: the pictures each level makes for itself, as the board, the track, the shop and the
    // upgrade windows ask for them.
    ForEach(ReferenceType::Units, [&](ReferenceIcon& record) {
        auto& ship = dynamic_cast<ReferenceUnit&>(record);
        Expect(ship.Id(), "icon", ship.Icon());
        Expect(ship.Id(), "iconSlot", ship.IconSlot());
        Expect(ship.Id(), "iconAction", ship.IconAction());
        Expect(ship.Id(), "iconHidden", ship.IconHidden());
        Expect(ship.Id(), "iconBack", ship.IconBack());
        Expect(ship.Id(), "slot picture", ship.GetIcon("slot", ""));
        Expect(ship.Id(), "hidden picture", ship.GetIcon("hidden", ""));
        Expect(ship.Id(), "back picture", ship.GetIcon("back", ""));
        Expect(ship.Id(), "large slot picture", ship.GetIcon("slot", "hr"));
    });
    // Upgrade lines, their large variant (a bought grade's congratulation) and every grade.
    ForEach(ReferenceType::PermatentBonuses, [&](ReferenceIcon& record) {
        auto& line = dynamic_cast<ReferencePermanentBonus&>(record);
        Expect(line.Id(), "icon", line.Icon());
        Expect(line.Id(), "large icon", line.GetIcon("slot", "hr"));
        for (const auto& grade : line.Grades()->Items())
            if (auto* icon = dynamic_cast<ReferenceIcon*>(grade.get())) Expect(icon->Id(), "icon", icon->Icon());
    });
    // Rank rewards shown in the level-up window; the awards of the leaderboard quest.
    ForEach(ReferenceType::Ranks, [&](ReferenceIcon& record) {
        for (const auto& reward : dynamic_cast<ReferenceRank&>(record).Rewards().List())
            Expect(reward->Id(), "reward icon", reward->Icon());
    });
    ForEach(ReferenceType::Quests, [&](ReferenceIcon& record) {
        auto& quest = dynamic_cast<ReferenceQuest&>(record);
        if (quest.QuestType() != "quest.rating") return;
        for (const auto& grade : quest.Grades().List()) {
            Expect(grade->Id(), "icon", grade->Icon());
            Expect(grade->Id(), "iconUnactive", grade->IconUnactive());
        }
    });
    // A ship-level requirement without its ship shows the lock.
    RequirementUnitLevel orphan;
    orphan.SetUnitLevel(99);
    Expect("a requirement of a missing ship", "icon", orphan.Icon());

    EXPECT_GT(checked, 200u);
    EXPECT_TRUE(missing.empty()) << missing.size() << " of " << checked
                                 << " pictures are missing (run tools/make_pictures.py, or fix the data):\n"
                                 << Lines(missing);
}

} // namespace
