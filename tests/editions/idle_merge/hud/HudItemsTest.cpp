// The window header panel and the boost icon item, over the shipped item templates.

#include "tests/editions/idle_merge/hud/HudScreenFixture.h"

#include "editions/idle_merge/hud/BoostIconType.h"
#include "editions/idle_merge/hud/ItemBoostIconTessarks.h"
#include "editions/idle_merge/hud/PanelHeader.h"
#include "ui/items/ItemsFactory.h"
#include "ui/widgets/ItemHeader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace QorvHudTest;

// Checks two pieces of HUD interface made from their item templates: a header panel, which builds
// a titled header under its root when it becomes active, and a boost icon, which is filled from
// the message parameters given at creation. Both tests put their texts into the localization table
// before opening the board, because the expected strings are looked up there by key.
TEST_F(HudScreen, TheHeaderPanelMakesATranslatedHeaderWithItsBackButton) {
    struct Case {
        Page page;
        bool backButton;
    };
    localization->table["window_shop_title"] = "Shop";
    Open({});
    for (const Case& c : {Case{Page::Main, true}, Case{Page::None, false}}) {
        SceneObject* object = Engine::UI::CreateUIObject(world, "Header", canvas);
        // The object stays inactive while the component is added, so root and page are already set
        // when the panel first becomes active.
        object->SetActive(false);
        auto* panel = object->AddComponent<PanelHeader>();
        panel->root.Reset(object);
        panel->page = c.page;
        object->SetActive(true);
        Step();
        ASSERT_NE(panel->Header(), nullptr);
        EXPECT_EQ(panel->Header()->Owner()->Parent(), object);
        EXPECT_EQ(panel->Header()->text->GetText(), "Shop");
        Engine::UI::Button* back = panel->GetButtonObject();
        ASSERT_NE(back, nullptr);
        // The button object exists for both pages; the page only decides whether it is active.
        EXPECT_EQ(back->Owner()->ActiveInHierarchy(), c.backButton);
    }
}

TEST_F(HudScreen, TheBoostIconItemTakesItsValuesByType) {
    localization->table["boosts.info"] = "x2 for 5 min";
    Open({});
    auto* item = ExtensionMethods::Create<ItemBoostIconTessarks>(
        UIItemType::ItemBoostIcon, canvas,
        MessageParameters(7, BoostIconType::TimeMoney, std::string("UI/Icons/SpeedBoost"), std::string("boosts.info")));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->iconString, "UI/Icons/SpeedBoost");
    EXPECT_EQ(item->boostInfoText->GetText(), "x2 for 5 min");
    EXPECT_EQ(item->ID(), 7);
    EXPECT_EQ(item->type, BoostIconType::TimeMoney);
    EXPECT_EQ(item->Description(), "[ItemBoostIcon]");
    // The setter leaves the description as it was: it still reads as the item type in brackets.
    item->SetDescription("other");
    EXPECT_EQ(item->Description(), "[ItemBoostIcon]");

    item->Move(1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << "moving is not implemented\n" << Errors();
    log.Clear();
}

} // namespace
