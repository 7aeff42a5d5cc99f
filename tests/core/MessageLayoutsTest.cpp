#include "tests/core/CoreFixture.h"

#include "core/bus/ButtonMessage.h"
#include "core/bus/ItemShopBuyMessage.h"
#include "core/bus/StatisticUpdateMessage.h"
#include "core/types/Page.h"

#include <string>

using namespace Qorv;
using QorvTest::BusWatcher;
using QorvTest::CoreFixture;
using QorvTest::TestService;

class MessageLayoutsTest : public CoreFixture {
protected:
    void SetUp() override {
        bus = Create<TestService>("Bus", StaticType::Sounds);
        bus->AddSubscriber(&watcher);
    }
    /// What a subscriber hears of one broadcast.
    const MessageParameters& Heard(Message message, const MessageParameters& parameters) {
        bus->Event(message, parameters);
        return watcher.received.back().parameters;
    }
    TestService* bus = nullptr;
    BusWatcher watcher;
};

TEST_F(MessageLayoutsTest, ButtonSentIsReadBack) {
    for (const ButtonMessage sent : {ButtonMessage{ButtonKey::Use, ButtonMode::Down},
                                     ButtonMessage{ButtonKey::None, ButtonMode::Up},
                                     ButtonMessage{ButtonKey::F11, ButtonMode::Press}}) {
        const MessageParameters& heard = Heard(Message::Button, sent.Parameters());
        const ButtonMessage read = ButtonMessage::Read(heard);
        EXPECT_EQ(read.key, sent.key) << ToString(sent.key);
        EXPECT_EQ(read.mode, sent.mode) << ToString(sent.key);
        EXPECT_TRUE(ButtonMessage::HasKey(heard));
        EXPECT_TRUE(read.Is(sent.key, sent.mode));
        EXPECT_FALSE(read.Is(sent.key, sent.mode == ButtonMode::Up ? ButtonMode::Down : ButtonMode::Up));
    }
}

TEST_F(MessageLayoutsTest, ButtonOfAnotherLayoutReadsAsTheZeroValues) {
    // Plain numbers are not a key and a mode: they read as Fire1 and Down, as every receiver's
    // Get always did, and HasKey tells such a message from a real Fire1.
    struct Case {
        const char* name;
        MessageParameters parameters;
    };
    const Case cases[] = {{"numbers", {7, 2}}, {"empty", {}}, {"a page", {Page::Shop}}};
    for (const Case& c : cases) {
        const ButtonMessage read = ButtonMessage::Read(Heard(Message::Button, c.parameters));
        EXPECT_TRUE(read.Is(ButtonKey::Fire1, ButtonMode::Down)) << c.name;
        EXPECT_FALSE(ButtonMessage::HasKey(c.parameters)) << c.name;
    }
    // The mode is read among modes only: a key without a mode reads Down.
    EXPECT_TRUE(ButtonMessage::Read({ButtonKey::Tab}).Is(ButtonKey::Tab, ButtonMode::Down));
}

TEST_F(MessageLayoutsTest, ItemShopBuySentIsReadBack) {
    const ItemShopBuyMessage sent{ReferenceType::Units, "ship_07", true};
    const ItemShopBuyMessage read = ItemShopBuyMessage::Read(Heard(Message::ItemShopBuy, sent.Parameters()));
    EXPECT_EQ(read.type, ReferenceType::Units);
    EXPECT_EQ(read.id, "ship_07");
    EXPECT_TRUE(read.fastBuy);

    // The shop items' form, without fast buy, reads as before: not fast.
    const ItemShopBuyMessage plain = ItemShopBuyMessage::Read(
        Heard(Message::ItemShopBuy, ItemShopBuyMessage{ReferenceType::TimeWarps, "warp_2"}.Parameters()));
    EXPECT_EQ(plain.type, ReferenceType::TimeWarps);
    EXPECT_EQ(plain.id, "warp_2");
    EXPECT_FALSE(plain.fastBuy);
}

TEST_F(MessageLayoutsTest, ItemShopBuyOfAnotherLayoutIsRefused) {
    // A number for the kind and the id: no kind (None, which the shops take as a ship) and no id,
    // so the shop finds no record to buy.
    const ItemShopBuyMessage read = ItemShopBuyMessage::Read(Heard(Message::ItemShopBuy, {3, 17, true}));
    EXPECT_EQ(read.type, ReferenceType::None);
    EXPECT_EQ(read.id, "");
    EXPECT_TRUE(read.fastBuy);
}

TEST_F(MessageLayoutsTest, StatisticUpdateSentIsReadBack) {
    const StatisticUpdateMessage sent{StatisticParameter::Frags, 1.0f, true};
    const StatisticUpdateMessage read =
        StatisticUpdateMessage::Read(Heard(Message::StatisticUpdate, sent.Parameters()));
    EXPECT_EQ(read.parameter, StatisticParameter::Frags);
    EXPECT_EQ(read.value, 1.0f);
    EXPECT_TRUE(read.add);
}

TEST_F(MessageLayoutsTest, StatisticUpdateWithAWholeNumberLosesTheValue) {
    // The value is a float: an int 1 is another type and reads as 0. The typed layout turns the
    // whole number into a float at the sender, where the untyped array kept the int.
    const StatisticUpdateMessage untyped =
        StatisticUpdateMessage::Read(Heard(Message::StatisticUpdate, {StatisticParameter::Frags, 1, true}));
    EXPECT_EQ(untyped.value, 0.0f);
    const StatisticUpdateMessage typed = StatisticUpdateMessage::Read(
        Heard(Message::StatisticUpdate, StatisticUpdateMessage{StatisticParameter::Frags, 1, true}.Parameters()));
    EXPECT_EQ(typed.value, 1.0f);
}
