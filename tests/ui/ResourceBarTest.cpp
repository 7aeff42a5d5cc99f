/*
 * Runs a PanelPlayer against a small reference catalogue and matching player records, and checks
 * which resource counters it shows, in which order, and which bar is the current instance. SetUp
 * puts both collections in place and builds the panel before any Step. Tests then change the
 * filter directly through Set or Init, or indirectly by a SetPage message on the UI bus. The
 * outcome is read back from the children of the panel's root rather than from the panel itself.
 */
#include "tests/ui/UIControlsFixture.h"

#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "data/player/DataResource.h"
#include "data/player/DataResources.h"
#include "data/reference/ReferenceResources.h"
#include "tests/data/DataFixture.h"
#include "ui/items/ItemResource.h"
#include "ui/items/PanelPlayer.h"

#include <memory>
#include <optional>
#include "tests/support/SourceDir.h"

namespace QorvUiTest {

using namespace Qorv;
using namespace Qorv::UI;
using Engine::LogLevel;

class ResourceBarTest : public UIControlsTest {
protected:
    void SetUp() override {
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
        Loader();
        // Experience is the one item marked invisible, and neither filter names it. The default
        // filter gives gold and gems; the shop filter adds premium.
        designer = QorvDataTest::Designer<ReferenceResources>(QorvDataTest::Dict(R"({
            "items": [
                {"id": "resources.gold", "type": 1, "icon": "Icons/gold"},
                {"id": "resources.gems", "type": 1, "icon": "Icons/gems"},
                {"id": "resources.experience", "type": 1, "isVisible": false},
                {"id": "resources.premium", "type": 1, "icon": "Icons/premium"}],
            "defaultFilter": ["resources.gold", "resources.gems"],
            "filterShops": ["resources.gold", "resources.gems", "resources.premium"]})"));
        // Both collections are handed over by address, so the fixture stays their owner and must
        // keep them alive while the panel uses them.
        Container().collections[ReferenceType::Resources] = designer.get();
        Profile().collections[ReferenceType::Resources] = &resources;
        // The invisible resource gets a player record too, so its absence from the bar comes from
        // its flag and not from missing data.
        for (const char* id : {"resources.gold", "resources.gems", "resources.experience", "resources.premium"})
            QorvPriceTest::AddRecord<DataResource>(resources, id);

        SceneObject* canvas = MakeCanvas();
        bar = CreateUIObject(world, "Bar", canvas);
        // Made after the bar, so the bar starts at sibling index 0 and has to move itself to reach
        // the index 1 that the first test expects.
        CreateUIObject(world, "Window", canvas);
        panel = bar->AddComponent<PanelPlayer>();
        root = CreateUIObject(world, "Root", bar);
        panel->resourcesRoot = root;
    }

    /// The resource ids of the counters shown, in sibling order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        // Counters that a filter leaves out stay as inactive children, hence the check. Each
        // active child must have an ItemResource with its resource set, as both are followed
        // directly.
        for (SceneObject* child : root->Children())
            if (child->ActiveSelf()) out.push_back(child->GetComponent<ItemResource>()->Resource()->ReferenceId());
        return out;
    }

    std::shared_ptr<ReferenceResources> designer;
    DataResources resources;
    SceneObject* bar = nullptr;
    SceneObject* root = nullptr;
    PanelPlayer* panel = nullptr;
};

TEST_F(ResourceBarTest, TheBarStartsWithTheDefaultFilterInFrontOfItsSiblings) {
    // Checked before the first Step: the instance is set when the component is added, not when it
    // starts.
    EXPECT_EQ(PanelPlayer::Instance(), panel);
    Step();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"resources.gold", "resources.gems"}));
    EXPECT_EQ(bar->SiblingIndex(), 1);
    EXPECT_EQ(panel->Description(), "[PanelPlayer] Bar");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ResourceBarTest, FiltersShowTheirCountersInOrderAndMainOrBaseRestoreTheDefault) {
    Step();
    IUIItem* goldCounter = panel->Item("resources.gold");
    ASSERT_NE(goldCounter, nullptr);
    using Ids = std::vector<std::string>;
    struct Case {
        std::optional<Ids> filter; // else SetPage with page
        Page page;
        Ids shown;
    };
    const Ids shops = designer->FilterShops();
    // The rows share one panel, so each starts from the state the row before left. Main follows
    // the three shop counters and Base follows premium alone, which makes the return to the
    // default visible as a change.
    const Case cases[] = {
        {Ids{"resources.gems", "resources.gold"}, Page::None, {"resources.gems", "resources.gold"}},
        {shops, Page::None, {"resources.gold", "resources.gems", "resources.premium"}},
        {std::nullopt, Page::Shop, {"resources.gold", "resources.gems", "resources.premium"}},
        {std::nullopt, Page::Main, {"resources.gold", "resources.gems"}},
        {Ids{"resources.premium"}, Page::None, {"resources.premium"}},
        {std::nullopt, Page::Base, {"resources.gold", "resources.gems"}},
        {Ids{"resources.premium", "resources.gems"}, Page::None, {"resources.premium", "resources.gems"}},
    };
    for (const Case& c : cases) {
        if (c.filter)
            panel->Set(*c.filter);
        else
            ExtensionsBase::Reaction(StaticType::UI, Message::SetPage, MessageParameters(c.page));
        EXPECT_EQ(Shown(), c.shown) << (c.filter ? "filter" : "page " + ToString(c.page));
    }
    // One counter per resource, kept for reuse.
    EXPECT_EQ(root->ChildCount(), 3u);
    // Gold was hidden by the premium-only row and shown again by Base, yet it is still the same
    // counter object.
    EXPECT_EQ(panel->Item("resources.gold"), goldCounter);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ResourceBarTest, UnknownIdsAreSkippedAndAMissingFilterShowsTheVisibleResources) {
    Step();
    panel->Set({"resources.gems", "resources.none", "resources.gold"});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"resources.gems", "resources.gold"}));
    EXPECT_TRUE(log.Contains("resources.none"));
    // A null filter is not the default filter: premium appears as well, and only the invisible
    // experience is left out.
    panel->Init(&resources, nullptr);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"resources.gold", "resources.gems", "resources.premium"}));
}

TEST_F(ResourceBarTest, TheInstanceIsTheLastBarMadeWhileItLives) {
    auto* second = CreateUIObject(world, "Second")->AddComponent<PanelPlayer>();
    EXPECT_EQ(PanelPlayer::Instance(), second);
    // Destroying the older bar must not clear an instance that points to the newer one. From here
    // on the fixture's bar, root and panel pointers are dead.
    world.DestroyImmediate(bar);
    EXPECT_EQ(PanelPlayer::Instance(), second);
    // Once the current bar goes, the instance becomes null.
    world.DestroyImmediate(second->Owner());
    EXPECT_EQ(PanelPlayer::Instance(), nullptr);
}

} // namespace QorvUiTest
