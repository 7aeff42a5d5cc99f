// The currency exchange window: the amount is a whole number from 1 to what the player can
// afford, the exchange pays amount x unit price and never takes a resource below zero, and closing
// returns to where the window was opened from.

#include "tests/editions/idle_merge/popups/PopupsFixture.h"

#include "core/text/ExtensionMethodsText.h"
#include "data/prices/ReferencePriceResource.h"
#include "data/rewards/ReferenceRewardUniversal.h"
#include "editions/idle_merge/popups/WindowConverter.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "ui/widgets/ItemPriceView.h"

#include <functional>
#include <string>
#include <vector>

namespace QorvPopupsTest {
namespace {

// Drives the currency exchange window through its buttons and input field, and checks that the
// amount, its text, the total price and the exchange button agree. Show sets the purse, opens the
// screen and requests the page; Type replaces the amount as a player would. The tests then cover
// limits, payment, a purse that changes while the window is open, closing, repeated showings, and
// an exchange action that is absent or has a zero price. Most expected numbers follow from the
// unit price of 300 gold.
class Converter : public PopupsScreen {
protected:
    // The qualified call is needed because this function hides the base class template of the same
    // name.
    WindowConverter& Window() { return PopupsScreen::Window<WindowConverter>(); }
    SceneObject* Button(const char* name) { return Child(Window(), std::string("Panel/") + name); }
    Engine::UI::InputField& Input() { return *Child(Window(), "Panel/Amount")->GetComponent<Engine::UI::InputField>(); }
    bool CanExchange() { return Button("Exchange")->GetComponent<Engine::UI::Button>()->Interactable(); }
    // Returns a marker text when there is no total view or it has no right-hand text, so a
    // comparison fails readably instead of dereferencing null.
    std::string TotalText() {
        UI::ItemPriceView* total = Window().ItemFullPrice();
        return total && total->textRight ? total->textRight->GetText() : std::string("<none>");
    }

    /// Opens the window over a purse of gold (the unit price is 300 gold).
    void Show(double gold, const MessageParameters& parameters = {Page::CurrencyExchange}) {
        // The gold is set before the page is requested, so the window's first showing already
        // works with the purse under test.
        Board();
        Resource("resources.gold").SetValue(gold);
        Open();
        Request(parameters);
        ASSERT_TRUE(Window().OnScreen());
    }
    /// Types text into the amount and leaves the input, as a player does.
    void Type(const std::string& text) {
        Tap(Child(Window(), "Panel/Amount"));
        ASSERT_TRUE(Input().IsFocused());
        // Twenty backspaces clear the old amount, which is enough for the short numbers used here.
        // Without them the new text would be added to the old.
        for (size_t i = 0; i < 20; ++i) Engine::UI::Input::Headless().Type("\b");
        Step();
        // The line break ends the editing, and the steps after it let the window take the typed
        // text and correct it.
        Engine::UI::Input::Headless().Type(text + "\n");
        Step(2);
    }
};

TEST_F(Converter, TheAmountStaysAWholeNumberFromOneToWhatThePurseAffords) {
    struct Case {
        const char* name;
        double gold;
        std::function<void()> act;
        double amount;
        bool canExchange;
    };
    // With 1000 gold the limit is 3, since 1000 / 300 is 3.33 and is cut to a whole number. Typed
    // fractions are rounded to the nearest: 2.6 gives 3 and 1.4 gives 1. Text that is not a number
    // keeps the earlier amount, so after one Plus it stays 2. The grouped 1,500 is accepted
    // because 900000 gold affords 3000. With less than 300 gold the amount still shows 1, but the
    // button is off.
    const Case cases[] = {
        {"opened", 1000, [] {}, 1, true},
        {"max", 1000, [this] { Tap(Button("Max")); }, 3, true},
        {"plus past the max", 1000, [this] { Tap(Button("Max")); Tap(Button("Plus")); }, 3, true},
        {"plus twice", 1000, [this] { Tap(Button("Plus")); Tap(Button("Plus")); }, 3, true},
        {"minus below one", 1000, [this] { Tap(Button("Minus")); }, 1, true},
        {"min after max", 1000, [this] { Tap(Button("Max")); Tap(Button("Min")); }, 1, true},
        {"typed 2", 1000, [this] { Type("2"); }, 2, true},
        {"typed a fraction", 1000, [this] { Type("2.6"); }, 3, true},
        {"typed a fraction down", 1000, [this] { Type("1.4"); }, 1, true},
        {"typed too many", 1000, [this] { Type("50"); }, 3, true},
        {"typed zero", 1000, [this] { Type("0"); }, 1, true},
        {"typed a negative", 1000, [this] { Type("-7"); }, 1, true},
        {"typed a word", 1000, [this] { Tap(Button("Plus")); Type("lots"); }, 2, true},
        {"typed nothing", 1000, [this] { Tap(Button("Plus")); Type(""); }, 2, true},
        {"typed with a group", 900000, [this] { Type("1,500"); }, 1500, true},
        {"a short purse", 100, [this] { Tap(Button("Max")); Tap(Button("Plus")); }, 1, false},
        {"no gold", 0, [this] { Type("4"); }, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen of the previous case is destroyed at once, so each case starts with a new
        // window and not with an amount left by the case before.
        if (part) {
            world.DestroyImmediate(part);
            part = nullptr;
        }
        Show(c.gold);
        c.act();
        EXPECT_DOUBLE_EQ(Window().Amount(), c.amount);
        // The field shows the corrected amount in the game's number format, not the characters
        // that were typed.
        EXPECT_EQ(Input().GetText(), ExtensionMethods::ToFormatNumber(c.amount));
        EXPECT_EQ(TotalText(), ExtensionMethods::ToFormatNumber(c.amount * 300.0));
        EXPECT_EQ(CanExchange(), c.canExchange);
        EXPECT_DOUBLE_EQ(Money().gold, c.gold) << "choosing pays nothing";
    }
}

TEST_F(Converter, TheMaximumIsWhatThePurseAffordsAndAtLeastOne) {
    struct Case {
        double gold;
        double max;
    };
    // The values sit around the steps of 300: 899 affords 2 and 900 affords 3. Below 300 the
    // quotient is under one, and for -50 it is negative, yet the maximum is held at 1.
    for (const Case c : {Case{1000, 3}, Case{899, 2}, Case{900, 3}, Case{299, 1}, Case{100, 1}, Case{0, 1}, Case{-50, 1}}) {
        Resource("resources.gold").SetValue(c.gold);
        // The window is opened only in the first pass. Later passes change the gold under the open
        // window, so the maximum has to follow the current purse.
        if (!part) Show(c.gold);
        EXPECT_DOUBLE_EQ(Window().MaxReward(), c.max) << c.gold << " gold";
    }
}

TEST_F(Converter, AnExchangePaysTheTotalGivesTheAmountAndStartsAgainFromOne) {
    Show(1000);
    Tap(Button("Max"));
    // Counted after the tap on Max, so the slice compared below holds only the sounds of the
    // exchange.
    const size_t soundsBefore = Played().size();
    Tap(Button("Exchange"));
    // Three units at 300 cost 900, which leaves 100 of the 1000 gold.
    EXPECT_EQ(Money().gold, 100.0);
    EXPECT_EQ(Money().premium, 3.0);
    EXPECT_DOUBLE_EQ(Window().Amount(), 1.0);
    EXPECT_EQ(TotalText(), "300");
    EXPECT_EQ(HeardOf(Message::Exchange).size(), 1u);
    EXPECT_EQ(HeardOf(Message::Exchange)[0].Size(), 0u);
    const std::vector<int> played = Played();
    // The exchange button's press, then the exchange's sound and the click of going back to one.
    EXPECT_EQ(std::vector<int>(played.begin() + static_cast<std::ptrdiff_t>(soundsBefore), played.end()),
              (std::vector<int>{6, 12}));

    // 100 gold left: one more costs 300, so the button is off and a forced exchange pays nothing.
    EXPECT_FALSE(CanExchange());
    // Calling the handler directly goes round the disabled button and shows that the handler
    // checks the purse itself.
    Window().OnExchangeClick();
    EXPECT_EQ(Money().gold, 100.0);
    EXPECT_EQ(Money().premium, 3.0);
    EXPECT_EQ(HeardOf(Message::Exchange).size(), 1u);
}

TEST_F(Converter, AShrinkingPurseTakesTheAmountDownWithIt) {
    Show(1000);
    Tap(Button("Max"));
    // The purse goes from 1000 to 600, which affords 2, so the chosen 3 is lowered without any
    // input from the player.
    Resource("resources.gold").Increment(-400.0);
    EXPECT_DOUBLE_EQ(Window().Amount(), 2.0);
    EXPECT_EQ(TotalText(), "600");
    // With 100 gold left not even one unit is affordable: the amount stops at 1 and only the
    // button shows that the exchange is impossible.
    Resource("resources.gold").Increment(-500.0);
    EXPECT_DOUBLE_EQ(Window().Amount(), 1.0);
    EXPECT_FALSE(CanExchange());
    // 5100 gold would afford 17, but a higher limit only enables the button again; the amount is
    // lowered by the purse, never raised.
    Resource("resources.gold").Increment(5000.0);
    EXPECT_TRUE(CanExchange());
    EXPECT_DOUBLE_EQ(Window().Amount(), 1.0) << "a growing purse leaves the choice alone";
}

TEST_F(Converter, ClosingReturnsToTheShopsUpgradesTabOrJustCloses) {
    // The second page in the request names where the window was opened from, and closing goes back
    // there.
    Show(1000, {Page::CurrencyExchange, Page::Shop});
    EXPECT_EQ(Window().CallFromPage(), Page::Shop);
    Tap(Button("Close"));
    const std::vector<MessageParameters> pages = HeardOf(Message::SetPage);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(ExtensionMethods::Get<Page>(pages.back(), 0), Page::Shop);
    EXPECT_EQ(ExtensionMethods::Get<int>(pages.back(), 0), 1) << "the upgrades tab";
    EXPECT_FALSE(Window().OnScreen());

    // Forgets the messages of the first round, so the page list checked below belongs to the
    // second one alone.
    heard.received.clear();
    Request({Page::CurrencyExchange});
    // A request that names no calling page falls back to the main page.
    EXPECT_EQ(Window().CallFromPage(), Page::Main);
    Tap(Button("Close"));
    // The first entry is the test's own request and the second comes from closing.
    EXPECT_EQ(SetPages(), (std::vector<Page>{Page::CurrencyExchange, Page::Main}));
    EXPECT_FALSE(Window().OnScreen());
}

TEST_F(Converter, TheUnitPriceAndRewardViewsAreMadeAgainAtEveryShowing) {
    Show(1000);
    // The three views are the unit price, the unit reward and the total; the first two are read by
    // position, so their order matters here.
    ASSERT_EQ(Window().Items().size(), 3u);
    auto* unitPrice = dynamic_cast<UI::ItemPriceView*>(Window().Items()[0].Get());
    auto* unitReward = dynamic_cast<UI::ItemPriceView*>(Window().Items()[1].Get());
    ASSERT_NE(unitPrice, nullptr);
    ASSERT_NE(unitReward, nullptr);
    EXPECT_EQ(unitPrice->ItemType(), UIItemType::ItemPriceViewConverter);
    EXPECT_EQ(Window().ItemFullPrice()->ItemType(), UIItemType::ItemPriceViewExchange);
    EXPECT_EQ(unitPrice->Price()->Id(), "actions.goldtopremium.price");
    EXPECT_EQ(unitReward->Price()->Id(), "actions.goldtopremium.reward");
    EXPECT_EQ(unitPrice->Owner()->Parent(), Child(Window(), "Panel/UnitPrice"));

    // Leaving for another page and returning shows the window a second time. The old views must be
    // gone by then, or the counts below would grow with each showing.
    Request({Page::Main});
    Request({Page::CurrencyExchange});
    Step();
    EXPECT_EQ(Window().Items().size(), 3u);
    EXPECT_EQ(Child(Window(), "Panel/UnitPrice")->GetComponentsInChildren<UI::ItemPriceView>().size(), 1u);
}

TEST_F(Converter, WithoutTheExchangeActionNothingIsExchanged) {
    // The action list is emptied before the window opens, so the lookup fails during the showing
    // itself.
    designerActions.SetList({});
    ExpectError("Actions with id 'actions.goldtopremium' was not found!");
    Show(1000);
    EXPECT_TRUE(log.Contains("there is no exchange action 'actions.goldtopremium'", Engine::LogLevel::Warning));
    EXPECT_FALSE(CanExchange());
    Window().OnExchangeClick();
    EXPECT_EQ(Money().premium, 0.0);
}

TEST_F(Converter, AnActionWhosePriceIsNotAboveZeroGivesNothingAway) {
    // Replaces the exchange action with one that costs 0 gold and rewards 1 premium, which would
    // otherwise be affordable with any purse.
    QorvEditionTest::ReadDesigner(designerActions, R"({"items": [{"id": "actions.goldtopremium", "type": 108,
        "price": {"id": "actions.free.price", "resourceId": "resources.gold", "amount": 0.0, "category": "exchange"},
        "reward": {"id": "actions.free.reward", "resourceId": "resources.premium", "amount": 1.0,
                   "category": "exchange"}}]})");
    ExpectError("has no price above zero; nothing is exchanged");
    Show(1000);
    // A zero price cannot be divided into the purse, so the maximum stays at its lower bound of 1
    // despite the 1000 gold.
    EXPECT_DOUBLE_EQ(Window().MaxReward(), 1.0);
    EXPECT_FALSE(CanExchange());
    // The handler refuses as well, so neither side of the exchange changes even when the disabled
    // button is bypassed.
    Window().OnExchangeClick();
    EXPECT_EQ(Money().premium, 0.0);
    EXPECT_EQ(Money().gold, 1000.0);
}

} // namespace
} // namespace QorvPopupsTest
