/*
 * Checks the card edition's records in both directions, designer references and player cards, by
 * reading them from JSON text, writing them out and reading them again. The fixture fills a
 * container with four cards, and the tests reach them either directly or through DataCards, whose
 * Init makes one player card per designer card. A player card is therefore meaningful only while
 * the container and its list are in place, which is why SetUp completes both before a test begins.
 */
#include "data/DataLookups.h"
#include "editions/minor/cards/DataCards.h"
#include "editions/minor/cards/ReferencesContainerCards.h"
#include "engine/Json.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/World.h"

#include "engine/Random.h"
#include "tests/editions/minor/MinorTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace Qorv;
using Engine::ValueDict;

namespace {

using QorvMinorTest::Dict;

// Starts from the shared type and value and adds what differs by suit: Card(2) gives id "cards.2"
// and suit 2. The tests look player cards up by this id form, so a change here must be made there
// too.
std::shared_ptr<ReferenceCard> Card(int32_t suit) {
    ValueDict fields = Dict(R"({"type": 601, "value": 1})");
    fields.Set("id", Engine::Value("cards." + std::to_string(suit)));
    fields.Set("suit", Engine::Value(int64_t{suit}));
    return MakeReference<ReferenceCard>(&fields);
}

// The card edition's container in a world of its own, with four cards of suits 0 to 3.
class CardsData : public ::testing::Test {
protected:
    // The list is set after the container has its collections, and its order is the suit order:
    // List()[1] is "cards.1". The slots stay empty, which is enough for the lookup test.
    void SetUp() override {
        container = world.CreateObject("Container")->AddComponent<ReferencesContainerCards>();
        container->cards = std::make_shared<ReferenceCards>();
        container->slots = std::make_shared<ReferenceCardsSlots>();
        std::vector<std::shared_ptr<ReferenceCard>> list;
        for (int32_t suit = 0; suit < 4; ++suit) list.push_back(Card(suit));
        container->cards->SetList(list);
    }

    // The records' missing designer keys are warned about: not this test's concern.
    Engine::LogCapture quiet;
    // Declared after the log capture, so it is destroyed before it, and messages logged while the
    // world goes down are still captured. The world owns the container, hence the plain pointer
    // below.
    Engine::World world;
    ReferencesContainerCards* container = nullptr;
};

// Two readings surround one writing, so a field lost by either side shows as a difference. Value 0
// is among the cases because it must be kept as a stored value and not replaced by the starting
// value 1.
TEST_F(CardsData, ACardKeepsItsSuitAndValueThroughItsStoredForm) {
    struct Case {
        int32_t suit;
        const char* json;
        int32_t value;
    };
    for (const Case& c : std::vector<Case>{{0, R"({"id": "a", "suit": 0, "value": 1})", 1},
                                           {3, R"({"id": "b", "suit": 3, "value": 13})", 13},
                                           {2, R"({"id": "c", "suit": 2, "value": 0})", 0}}) {
        ValueDict source = Dict(c.json);
        auto read = MakeReference<ReferenceCard>(&source);
        ValueDict written = read->Serialize();
        auto back = MakeReference<ReferenceCard>(&written);
        EXPECT_EQ(back->Suit(), c.suit) << c.json;
        EXPECT_EQ(back->CardValue(), c.value) << c.json;
        EXPECT_EQ(back->Id(), read->Id());
    }
    // Made from a dictionary a card starts at value 1; a missing key then reads as 0 with a warning.
    Engine::LogCapture log;
    // Reading overwrites the starting value even when the key is absent: the result is 0 here,
    // against 1 for the card built without a dictionary below.
    ValueDict noValue = Dict(R"({"id": "d", "suit": 1})");
    EXPECT_EQ(MakeReference<ReferenceCard>(&noValue)->CardValue(), 0);
    EXPECT_TRUE(log.Contains("value", Engine::LogLevel::Warning));
    EXPECT_EQ(ReferenceCard().CardValue(), 1);
}

TEST_F(CardsData, ColorIsTheSuitBelowTwoForNewAndReadCards) {
    DataCards cards;
    cards.Init();
    ASSERT_EQ(cards.Items().size(), 4u);
    for (int32_t suit = 0; suit < 4; ++suit) {
        // Suits 0 and 1 give true, suits 2 and 3 give false; the read card must agree although it
        // is rebuilt from its stored form.
        const bool red = suit < 2;
        auto* made = cards.GetItem<DataCard>("cards." + std::to_string(suit));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Color(), red) << "new card of suit " << suit;
        EXPECT_EQ(made->Id(), std::to_string(suit)) << "a new card's id is the count before it";
        ValueDict stored = made->Serialize();
        auto read = MakeData<DataCard>(stored);
        EXPECT_EQ(read->Color(), red) << "read card of suit " << suit;
    }
}

TEST_F(CardsData, OnlyTheFaceUpStateOfAPlayerCardIsSaved) {
    // Built from the second designer card under an id of its own, so that the id "7" and the
    // reference id "cards.1" cannot be mistaken for one another after reading.
    DataCard card("7", *container->cards->List()[1]);
    card.SetIsOpen(true);
    card.SetInHouse(true);
    card.SetInDeck(true);
    card.SetIsOnTop(true);
    card.SetNumberInColmn(5);
    // All five states were set away from their defaults above, so a state missing from the keys
    // was left out on purpose of saving, not for being unset. The comparison fixes the order of
    // the keys as well.
    ValueDict stored = card.Serialize();
    std::vector<std::string> keys;
    for (const auto& [key, value] : stored) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "refId", "type", "isOpen"}));

    auto read = MakeData<DataCard>(stored);
    EXPECT_TRUE(read->IsOpen());
    EXPECT_FALSE(read->InHouse());
    EXPECT_FALSE(read->InDeck());
    EXPECT_FALSE(read->IsOnTop());
    EXPECT_EQ(read->NumberInColmn(), 0);
    EXPECT_EQ(read->Id(), "7");
    EXPECT_EQ(read->ReferenceId(), "cards.1");
}

TEST_F(CardsData, ASlotKeepsItsIdAndNumberAndReadsTheOlderForm) {
    ReferenceCardSlot slot;
    ValueDict source = Dict(R"({"id": "slots.house", "type": 602, "isHouse": true, "slotId": 4})");
    slot.Deserealize(&source);
    ValueDict written = slot.Serialize();
    auto back = MakeReference<ReferenceCardSlot>(&written);
    EXPECT_EQ(back->Id(), "slots.house");
    EXPECT_EQ(back->SlotId(), 4);
    EXPECT_TRUE(back->IsHouse());

    // Files of the older form kept the number under "id", as a number or as its text.
    for (const char* old : {R"({"id": 3, "type": 602, "isHouse": false})", R"({"id": "3", "type": 602})"}) {
        // The first text has the number 3 and the second the string "3"; both must end as slot
        // number 3 and id "3". The second also lacks isHouse, which must not log an error.
        ValueDict stored = Dict(old);
        Engine::LogCapture log;
        auto read = MakeReference<ReferenceCardSlot>(&stored);
        EXPECT_EQ(read->SlotId(), 3) << old;
        EXPECT_EQ(read->Id(), "3") << old;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << old;
    }
}

TEST_F(CardsData, TheContainerServesCardsAndSlots) {
    EXPECT_EQ(ExtensionsBase::GetRefs<ReferenceCards>(ReferenceType::Cards), container->cards.get());
    EXPECT_EQ(ExtensionsBase::GetRefs<ReferenceCardsSlots>(ReferenceType::CardSlots), container->slots.get());
    // Each is typed: the card slots are no card collection.
    EXPECT_EQ(ExtensionsBase::GetRefs<ReferenceCards>(ReferenceType::CardSlots), nullptr);
    EXPECT_EQ(container->GetRefs(ReferenceType::Weapons), nullptr);
}

TEST_F(CardsData, RandomDrawsEveryCardAndNoneFromAnEmptyCollection) {
    DataCards cards;
    EXPECT_EQ(cards.Random(), nullptr);
    cards.Init();
    std::set<std::string> drawn;
    // With four equally likely cards, 200 draws miss one of them with a chance of about 4 in
    // 10^25, so the count of four below is dependable without a fixed seed.
    for (int i = 0; i < 200; ++i) {
        DataCard* card = cards.Random();
        ASSERT_NE(card, nullptr);
        drawn.insert(card->ReferenceId());
    }
    EXPECT_EQ(drawn.size(), 4u);
}

} // namespace
