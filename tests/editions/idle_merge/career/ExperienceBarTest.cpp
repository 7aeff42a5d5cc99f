// The experience bar and the cleaning of a user name, as tables of cases: the bar follows the rank
// it is given and the rank's own updates, and a name is kept trimmed, limited and whole.

#include "data/reference/ReferenceRank.h"
#include "data/settings/Clamper.h"
#include "editions/idle_merge/TessarksComponents.h"
#include "editions/idle_merge/career/ItemExperienceTessarks.h"
#include "editions/idle_merge/career/PlayerText.h"
#include "engine/Assets.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SelectableComponents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include "tests/support/SourceDir.h"

namespace {

using namespace Qorv;

// One bar in a world of its own, so no case sees another's state. The world owns the objects; the
// pointers are borrowed and must not be used once the bar's owner has been destroyed.
struct Bar {
    Engine::World world;
    ItemExperienceTessarks* bar = nullptr;
    Engine::UI::Slider* slider = nullptr;
    Engine::UI::Text* level = nullptr;
    // Stays null unless the constructor is asked for the text, which is how the test knows whether
    // to check it.
    Engine::UI::Text* experience = nullptr;

    explicit Bar(bool withExperienceText) {
        Engine::UI::RegisterCanvasComponents();
        Engine::UI::RegisterSelectableComponents();
        Engine::SceneObject* root = Engine::UI::CreateUIObject(world, "Experience");
        slider = Engine::UI::CreateUIObject(world, "Bar", root)->AddComponent<Engine::UI::Slider>();
        level = Engine::UI::CreateUIObject(world, "Level", root)->AddComponent<Engine::UI::Text>();
        // The root stays off while the bar is added and wired, so the bar is not active with its
        // slider and labels still unset.
        root->SetActive(false);
        bar = root->AddComponent<ItemExperienceTessarks>();
        bar->slider = slider;
        bar->userLevelText = level;
        if (withExperienceText) {
            experience = Engine::UI::CreateUIObject(world, "Experience", root)->AddComponent<Engine::UI::Text>();
            bar->expText = experience;
        }
        root->SetActive(true);
        world.Step(1.0 / 60.0);
    }
};

// Builds a rank with the numbers exactly as given, even a current value above the maximum. Clamper
// takes the current value in the middle.
std::shared_ptr<ReferenceRank> Rank(int64_t level, float min, float current, float max) {
    auto rank = std::make_shared<ReferenceRank>();
    rank->SetLevel(level);
    rank->SetExpa(Clamper(min, current, max));
    return rank;
}

TEST(ExperienceBar, FollowsTheRankItIsGivenAndItsUpdates) {
    Engine::LogCapture log;
    // The labels measure their texts with the shipped font.
    const std::filesystem::path previousAssets = Engine::Assets::Root();
    Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
    // The fill is the share of the range covered, (current - min) / (max - min): 180 in 120 to 240
    // gives 60 / 120 = 0.5, and 150.5 gives 30.5 / 120 = 0.254166. An empty range such as 500 to
    // 500 must give 0 instead of dividing by zero. The experience text shows the plain totals, not
    // the distance from the minimum.
    const struct {
        const char* name;
        float min, current, max;
        bool experienceText;
        float fill;
        const char* level;
        const char* experience;
    } cases[] = {
        {"a new rank", 0.0f, 0.0f, 120.0f, false, 0.0f, "3", ""},
        {"half-way", 120.0f, 180.0f, 240.0f, false, 0.5f, "3", ""},
        {"at the next cost", 120.0f, 240.0f, 240.0f, false, 1.0f, "3", ""},
        {"the last rank (no range)", 500.0f, 700.0f, 500.0f, false, 0.0f, "3", ""},
        {"with the experience text", 120.0f, 150.5f, 240.0f, true, 0.254166f, "", "150.5 / 240"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bar screen(c.experienceText);
        EXPECT_EQ(screen.bar->Rank(), nullptr) << "no rank service, no rank";
        auto rank = Rank(3, c.min, c.current, c.max);
        screen.bar->Reaction(Message::RankUp, {static_cast<IRank*>(rank.get())});
        EXPECT_EQ(screen.bar->Rank(), rank.get());
        EXPECT_NEAR(screen.slider->Value(), c.fill, 1e-4f);
        EXPECT_EQ(screen.level->GetText(), c.level) << "the level shows only without the experience text";
        if (screen.experience) {
            EXPECT_EQ(screen.experience->GetText(), c.experience);
        }

        // The rank's own update redraws the bar.
        Clamper moved = rank->Expa();
        // Back to the minimum, so the fill must drop to 0. Only the cases that started above 0 can
        // show that a redraw took place.
        moved.current = moved.min;
        rank->SetExpa(moved);
        // Exactly one handler: taking the rank subscribed the bar once. The update is then invoked
        // by hand.
        ASSERT_EQ(rank->OnUpdate().Count(), 1u);
        rank->OnUpdate().Invoke();
        EXPECT_NEAR(screen.slider->Value(), 0.0f, 1e-4f);

        // A RankUp without a rank keeps the one shown; the bar's end leaves the rank's update.
        screen.bar->Reaction(Message::RankUp, {});
        EXPECT_EQ(screen.bar->Rank(), rank.get());
        // The rank is declared after the screen and would be freed before it, so the bar is
        // destroyed while the rank still lives and its handlers can be counted.
        screen.world.Destroy(screen.bar->Owner());
        screen.world.Step(1.0 / 60.0);
        EXPECT_TRUE(rank->OnUpdate().Empty()) << "a destroyed bar leaves no handler on the rank";
    }
    for (const auto& entry : log.Entries())
        EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
    Engine::Assets::SetRoot(previousAssets);
}

TEST(UserName, IsTrimmedAndLimitedToWholeCharacters) {
    // The limit counts characters, not UTF-8 bytes: "ÄÖÜ" fits a limit of 3 with six bytes. Blanks
    // also go after the cut: nine characters of "Captain  Nemo" end in two blanks, leaving
    // "Captain". Markup is kept as typed.
    const struct {
        const char* typed;
        size_t limit;
        const char* kept;
    } cases[] = {
        {"Nemo", 20, "Nemo"},
        {"  Nemo \t\n", 20, "Nemo"},
        {"    ", 20, ""},
        {"", 20, ""},
        {"Captain Nemo of the Nautilus", 12, "Captain Nemo"},
        {"Captain  Nemo", 9, "Captain"},
        {"Jürgen Müller", 8, "Jürgen M"},
        {"ÄÖÜäöüß", 3, "ÄÖÜ"},
        {"<b>x</b>", 20, "<b>x</b>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(PlayerText::CleanUserName(c.typed, c.limit), c.kept);
    }
}

} // namespace
