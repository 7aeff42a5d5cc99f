/*
 * Builds price views from a price and optional settings, and checks their labels, backs, colors,
 * names and pictures. Parameters enter through View or Initialize, or as a bare price through
 * UpdateItem, and the result is read from the view's child objects by path. The view keeps a
 * pointer to the price it was given, so a price has to outlive its use by the view. The teardown
 * fails a test on errors left in the log, so tests that provoke one check it and then clear the
 * log.
 */
#include "tests/ui/WidgetsFixture.h"

#include "core/types/UIItemType.h"
#include "ui/widgets/ItemPriceView.h"
#include "ui/widgets/PriceViewOption.h"

#include <optional>
#include <vector>

namespace QorvUiTest {

using namespace Qorv;
using namespace Qorv::UI;
using Engine::LogLevel;

class PriceViewTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        Profile();
        // In the format, {0} takes the amount, so 1.5k with fmt.perDay reads "1.5k a day".
        localization->table = {{"label.cost", "Cost"}, {"fmt.perDay", "{0} a day"}};
    }
    // An error that a test expects must be cleared before the test ends, or it fails here.
    void TearDown() override { EXPECT_EQ(log.Count(LogLevel::Error), 0u); }

    ItemPriceView* View(const MessageParameters& parameters, UIItemType type = UIItemType::ItemPriceView) {
        return Make<ItemPriceView>(type, parameters);
    }
    // Reads the object's own switch and not that of its parents, so a label can count as shown
    // while the back it sits on is hidden. The HideRight case relies on this.
    static bool Shown(ItemPriceView* view, const std::string& path) { return view->Owner()->Find(path)->ActiveSelf(); }
    static std::string Text(ItemPriceView* view, const std::string& path) { return Label(view->Owner(), path)->GetText(); }
};

TEST_F(PriceViewTest, AmountCaptionAndBacksFollowThePriceAndTheOptions) {
    using Options = std::vector<PriceViewOption>;
    struct Case {
        const char* what;
        std::string textRight, textLeft, amount;
        // Left unset, the flag is not passed at all, which is a different input from passing
        // false; the same goes for the options list.
        std::optional<bool> reverse;
        std::optional<Options> options;
        std::string amountShown, captionShown;
        bool rightBack, leftBack;
    };
    // textRight is the format of the amount, and when empty the amount is shown as it is. textLeft
    // is the key of the caption. The Hide options act on a back whatever its label holds.
    const Case cases[] = {
        {"amount alone", "", "label.cost", "1.5k", {}, {}, "1.5k", "Cost", true, true},
        {"amount in a format", "fmt.perDay", "label.cost", "1.5k", {}, {}, "1.5k a day", "Cost", true, true},
        // An amount of "0" is still written on its back; an empty caption leaves no blank back.
        {"zero, no options list", "", "", "0", {}, {}, "0", "", true, false},
        {"zero, empty options", "", "", "0", false, Options{}, "0", "", true, false},
        {"HideRight", "", "label.cost", "0", {}, Options{PriceViewOption::HideRight}, "0", "Cost", false, true},
        {"HideLeft", "", "label.cost", "7", {}, Options{PriceViewOption::HideLeft}, "7", "Cost", true, false},
        {"both hidden", "", "label.cost", "7", {}, Options{PriceViewOption::HideLeft, PriceViewOption::HideRight},
         "7", "Cost", false, false},
        {"reversed", "fmt.perDay", "label.cost", "1.5k", true, {}, "1.5k a day", "Cost", true, true},
    };
    for (const Case& c : cases) {
        ShownPrice price;
        price.textRight = c.textRight;
        price.textLeft = c.textLeft;
        price.amount = c.amount;
        MessageParameters parameters(&price);
        if (c.reverse) parameters.Add(*c.reverse);
        // The settings follow the price, and each is added only when the case has one, so the view
        // also has to cope with a list that has no flag before it.
        if (c.options) parameters.Add(*c.options);
        ItemPriceView* view = View(parameters);
        ASSERT_NE(view, nullptr) << c.what;
        // Reversing swaps the two texts between the sides, while the backs stay where they are.
        // The amount then stands on the left and still uses the format from textRight.
        const bool reversed = c.reverse.value_or(false);
        const std::string amountLabel = reversed ? "LeftBack/TextLeft" : "RightBack/TextRight";
        const std::string captionLabel = reversed ? "RightBack/TextRight" : "LeftBack/TextLeft";

        // The object is named after the kind of the item, with the id of the price in brackets.
        EXPECT_EQ(view->Owner()->Name(), "ItemPriceView[prices.gold]") << c.what;
        EXPECT_EQ(view->Price(), &price) << c.what;
        // The price was asked for its amount on behalf of the current player.
        EXPECT_EQ(price.shownFor, &Profile()) << c.what;
        EXPECT_EQ(Text(view, amountLabel), c.amountShown) << c.what;
        EXPECT_TRUE(Shown(view, amountLabel)) << c.what;
        EXPECT_EQ(Text(view, captionLabel), c.captionShown) << c.what;
        // An empty caption switches off its label, and its back with it. The amount has no such
        // rule, so "0" stays visible.
        EXPECT_EQ(Shown(view, captionLabel), !c.captionShown.empty()) << c.what;
        EXPECT_EQ(Shown(view, "RightBack"), c.rightBack) << c.what;
        EXPECT_EQ(Shown(view, "LeftBack"), c.leftBack) << c.what;
        EXPECT_EQ(Label(view->Owner(), "RightBack/TextRight")->GetColor(), price.color) << c.what;
        EXPECT_EQ(Label(view->Owner(), "LeftBack/TextLeft")->GetColor(), price.color) << c.what;
        // The price belongs to this pass of the loop and the view points to it, so the view goes
        // first. The step lets the destruction finish, and the list is checked to be empty at the
        // end.
        view->DestroySelf();
        Step();
    }
    EXPECT_EQ(list->ChildCount(), 0u);
}

TEST_F(PriceViewTest, ANewInitializeTakesItsOwnOptionsAndSides) {
    ShownPrice price;
    price.textLeft = "label.cost";
    // Reversed, so the amount 1.5k goes to the left, and hiding the right back hides the side with
    // the caption.
    ItemPriceView* view = View(MessageParameters(&price, true, std::vector{PriceViewOption::HideRight}));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Shown(view, "RightBack"));
    EXPECT_EQ(Text(view, "LeftBack/TextLeft"), "1.5k");

    // Reused with the price alone: no options and the usual sides.
    price.amount = "2k";
    // Nothing carries over from the first call: both the reversal and HideRight were left out, so
    // both must be gone.
    view->Initialize(MessageParameters(&price));
    EXPECT_TRUE(view->option.empty());
    EXPECT_TRUE(Shown(view, "RightBack"));
    EXPECT_EQ(Text(view, "RightBack/TextRight"), "2k");
    EXPECT_EQ(Text(view, "LeftBack/TextLeft"), "Cost");

    // SetValue overwrites the amount.
    view->SetValue("MAX");
    EXPECT_EQ(Text(view, "RightBack/TextRight"), "MAX");
}

TEST_F(PriceViewTest, WithoutAPriceItLogsAndKeepsWhatItShows) {
    ShownPrice price;
    price.textLeft = "label.cost";
    ItemPriceView* view = View(MessageParameters(&price));
    ASSERT_NE(view, nullptr);

    // Without a price the update stops before it changes anything, so the price, name, texts and
    // picture below are still those of the first one.
    view->UpdateItem(nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Error of update ItemPriceView by null IPrice for item ItemPriceView[prices.gold]",
                             LogLevel::Error));
    EXPECT_EQ(view->Price(), &price);
    EXPECT_EQ(view->Owner()->Name(), "ItemPriceView[prices.gold]");
    EXPECT_EQ(Text(view, "RightBack/TextRight"), "1.5k");
    EXPECT_EQ(Text(view, "LeftBack/TextLeft"), "Cost");
    EXPECT_EQ(PictureOf(view->Owner(), "IconBack/Icon"), "Icons/gold");
    log.Clear();

    // An item made with no price at all is logged the same way.
    ItemPriceView* empty = View(MessageParameters(true));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Price(), nullptr);
    EXPECT_TRUE(log.Contains("Error of update ItemPriceView by null IPrice for item ItemPriceView", LogLevel::Error));
    log.Clear();

    view->Move(2);
    EXPECT_TRUE(log.Contains("[ItemPriceView] ItemPriceView[prices.gold]: Move is not implemented", LogLevel::Error));
    log.Clear();
}

TEST_F(PriceViewTest, AMissingPictureKeepsThePreviousOne) {
    ShownPrice gold;
    ItemPriceView* view = View(MessageParameters(&gold));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->iconPath, "Icons/gold");
    EXPECT_EQ(PictureOf(view->Owner(), "IconBack/Icon"), "Icons/gold");
    // The background path is the icon path with "_back" added, so Icons/gold leads to
    // Icons/gold_back.
    EXPECT_EQ(PictureOf(view->Owner(), "IconBack"), "Icons/gold_back");

    // Neither the icon nor its background exists: both keep their pictures.
    ShownPrice ghost;
    ghost.id = "prices.ghost";
    ghost.icon = "Icons/ghost";
    Loader().missing = {"Icons/ghost", "Icons/ghost_back"};
    view->UpdateItem(&ghost);
    // iconPath takes the requested path even when loading fails, so it can differ from the picture
    // on screen, which is still gold.
    EXPECT_EQ(view->iconPath, "Icons/ghost");
    EXPECT_EQ(PictureOf(view->Owner(), "IconBack/Icon"), "Icons/gold");
    EXPECT_EQ(PictureOf(view->Owner(), "IconBack"), "Icons/gold_back");

    // A price without an icon shows the default picture; its resource gives no background, so
    // the background stays, and nothing is asked for an empty path.
    ShownPrice plain;
    plain.icon.clear();
    view->iconByDefault = "Icons/default";
    // Emptied so that the list below shows only the requests of this update.
    Loader().asked.clear();
    view->UpdateItem(&plain);
    EXPECT_EQ(PictureOf(view->Owner(), "IconBack/Icon"), "Icons/default");
    EXPECT_EQ(PictureOf(view->Owner(), "IconBack"), "Icons/gold_back");
    EXPECT_EQ(Loader().asked, std::vector<std::string>{"Icons/default"});

    // Without a default either, the icon keeps its picture.
    view->iconByDefault.clear();
    view->UpdateItem(&plain);
    // This is the default picture left by the previous update; clearing iconByDefault does not
    // take it off the image.
    EXPECT_EQ(PictureOf(view->Owner(), "IconBack/Icon"), "Icons/default");

    // Without the icon image the background is not touched.
    view->valutaIcon.Reset();
    view->UpdateItem(&gold);
    EXPECT_EQ(PictureOf(view->Owner(), "IconBack"), "Icons/gold_back");
    EXPECT_EQ(PictureOf(view->Owner(), "IconBack/Icon"), "Icons/default");
}

// All kinds are created as the same class. The kind changes only what ItemType returns and how the
// object's name begins; texts and pictures must be equal for each.
TEST_F(PriceViewTest, EveryShippedVariantIsThePriceViewWithItsOwnKind) {
    const UIItemType kinds[] = {UIItemType::ItemPriceView,          UIItemType::ItemPriceQuestView,
                                UIItemType::ItemPriceTycoonView,    UIItemType::ItemPriceViewUnit,
                                UIItemType::ItemPriceViewConverter, UIItemType::ItemPriceViewExchange,
                                UIItemType::ItemPriceViewGem,       UIItemType::ItemPriceViewEarningPink,
                                UIItemType::ItemPriceViewEarningGreen};
    ShownPrice price;
    price.textLeft = "label.cost";
    for (UIItemType kind : kinds) {
        ItemPriceView* view = View(MessageParameters(&price), kind);
        ASSERT_NE(view, nullptr) << ToString(kind);
        EXPECT_EQ(view->ItemType(), kind);
        EXPECT_EQ(view->Owner()->Name(), ToString(kind) + "[prices.gold]");
        EXPECT_EQ(Text(view, "RightBack/TextRight"), "1.5k") << ToString(kind);
        EXPECT_EQ(Text(view, "LeftBack/TextLeft"), "Cost") << ToString(kind);
        EXPECT_EQ(PictureOf(view->Owner(), "IconBack/Icon"), "Icons/gold") << ToString(kind);
    }
}

} // namespace QorvUiTest
