// The round's gifts (3 to 7, one a frame, weighted among the gifts whose skin is not yet the
// player's, destroyed on the base page) and the base page's congratulations: each newly available
// skin once, and the leaderboard whose place improved most.

#include "core/bus/IEventsQueue.h"
#include "core/registry/StaticBehaviour.h"
#include "core/types/Page.h"
#include "data/player/DataMember.h"
#include "data/player/DataTop.h"
#include "editions/followers/GameManagerMabbex.h"
#include "editions/followers/bonuses/UnitGift.h"
#include "editions/followers/data/DataObjectsMabbex.h"
#include "engine/Json.h"
#include "engine/SceneObject.h"
#include "tests/editions/followers/FollowersFixture.h"

namespace FollowersTest {
namespace {

using Qorv::Message;
using Qorv::Page;

// Takes the place of the events queue under its static type and stores each request instead of
// passing it on. A queued page therefore never opens by way of this queue, and a test can read
// what was asked for, in order.
class RecordingQueue : public Qorv::StaticBehaviour, public Qorv::IEventsQueue {
public:
    struct Entry {
        Qorv::Message message;
        bool immediate;
        Qorv::MessageParameters parameters;
    };
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::EventsQueue; }
    // The addressee is dropped: an entry holds only the message, its immediate flag and the
    // parameters.
    void AddToQueue(Qorv::StaticType, Qorv::Message message, bool immediate, Qorv::MessageParameters parameters) override {
        entries.push_back({message, immediate, std::move(parameters)});
    }
    // Does nothing, so entries pile up until a test clears them itself.
    void RemoveFromQueue(Page) override {}
    void SendFromQueue() override {}
    void Hold(Engine::Object&) override {}
    void Release(const Engine::Object&) override {}
    std::vector<Entry> entries;
};

// Builds on the round world with a recording queue and a known point for gifts. The base SetUp has
// to run first, because the world and the respawns used here come from it.
class GiftsAndTops : public RoundWorld {
protected:
    void SetUp() override {
        RoundWorld::SetUp();
        queue = world->CreateObject("Queue")->AddComponent<RecordingQueue>();
        respawns->neutral.Reset(world->CreateObject("Neutral point"));
        Step();
    }

    /// Locks a skin behind a quest the player does not have, so it is not available.
    void Lock(const std::string& skin) {
        // The requirement is written straight into the skin's Reference, and no message announces
        // the change.
        std::optional<Engine::Value> lock = Engine::Json::Parse(R"({"requirement": {"questId": "quests.none", "level": 1}})");
        Engine::ReadFields(*Skin(skin)->Reference(), *lock->AsDict());
    }

    /// Lifts a skin's requirement, as the quest it names would once completed: the skin becomes
    /// available.
    void Unlock(const std::string& skin) {
        std::optional<Engine::Value> open = Engine::Json::Parse(R"({"requirement": {"questId": ""}})");
        Engine::ReadFields(*Skin(skin)->Reference(), *open->AsDict());
    }

    Qorv::MABBEX::DataUnitGift Gift(const std::string& skin) {
        Qorv::MABBEX::DataUnitGift gift;
        gift.dataLongId = "longs.gifts";
        gift.dataUnitId = skin;
        return gift;
    }

    // Adds a board to the profile and returns a pointer to it; the profile's collection keeps
    // ownership. Top("tops.a", 5, 3) gives a board last seen at place 5 whose own member now
    // stands at 3, a gain of 2.
    Qorv::DataTop* Top(const std::string& id, int64_t lastPlace, int64_t place) {
        Engine::ValueDict record;
        record.Set("id", Engine::Value(id));
        record.Set("refId", Engine::Value(id));
        record.Set("lastPlace", Engine::Value(lastPlace));
        profile->Tops().Add(record);
        auto* top = dynamic_cast<Qorv::DataTop*>(profile->Tops().Items().back().get());
        // Zero or a negative place leaves the board without members.
        if (place > 0) {
            auto member = std::make_unique<Qorv::DataMember>();
            member->SetPlace(place);
            member->SetIsMe(true);
            top->Members().Add(std::move(member));
        }
        return top;
    }

    RecordingQueue* queue = nullptr;
};

TEST_F(GiftsAndTops, ARoundLaysThreeToSevenGiftsOfSkinsNotYetAvailableAndTheBasePageTakesThemAway) {
    Lock("unit.purple");
    Unlock("unit.red");
    // The available skin comes first, so laying gifts simply in list order would fail the check
    // below.
    manager->dataUnitGifts = {Gift("unit.red"), Gift("unit.purple")};
    struct Case {
        float draw;
        int gifts;
    };
    // The fraction of a draw is cut off, not rounded: 7.99 gives 7 gifts, not 8.
    for (const Case& c : {Case{3.0f, 3}, Case{7.99f, 7}}) {
        SCOPED_TRACE(c.gifts);
        // All three values are equal, which pins the draw and makes the count certain.
        manager->giftsCount = Qorv::Clamper(c.draw, c.draw, c.draw);
        manager->SpawnGifts();
        EXPECT_EQ(manager->Gifts().size(), 1u) << "the first at once";
        Step(1);
        EXPECT_EQ(manager->Gifts().size(), 2u) << "then one a frame";
        // Seven gifts need six frames after the first; the eleven stepped here also show that
        // laying stops at the count.
        Step(10);
        const std::vector<Qorv::MABBEX::UnitGift*> laid = manager->Gifts();
        ASSERT_EQ(static_cast<int>(laid.size()), c.gifts);
        for (Qorv::MABBEX::UnitGift* gift : laid) {
            EXPECT_EQ(gift->DataUnit(), Skin("unit.purple")) << "only the skin the player cannot have yet";
            EXPECT_EQ(gift->Owner()->Position(), respawns->neutral.Get()->Position());
        }
        // This also empties the ground for the next case, whose count would otherwise include the
        // earlier gifts.
        ui->Show(Page::Base);
        Step();
        EXPECT_TRUE(manager->Gifts().empty());
    }
}

TEST_F(GiftsAndTops, NoGiftIsLaidWhenEverySkinOfTheGiftsIsAvailable) {
    Unlock("unit.red");
    manager->dataUnitGifts = {Gift("unit.red")};
    manager->SpawnGifts();
    // Waits several frames because gifts may also arrive after the call.
    Step(10);
    EXPECT_TRUE(manager->Gifts().empty());
}

TEST_F(GiftsAndTops, TheBasePageCongratulatesEachNewSkinOnceAndTheTopThatGainedMostPlaces) {
    // The starting skin and the neutral one were the player's from the start: only the skin that
    // became available since is presented.
    ui->Show(Page::Base);
    Step(2);
    EXPECT_TRUE(queue->entries.empty()) << "nothing new yet";
    Unlock("unit.red");
    ui->Show(Page::Base);
    Step(2);
    std::vector<Qorv::MABBEX::DataUnitMabbex*> skins;
    for (const auto& entry : queue->entries)
        if (Qorv::ExtensionMethods::Get<Page>(entry.parameters, 0) == Page::Congratulation)
            skins.push_back(Qorv::ExtensionMethods::Get<Qorv::MABBEX::DataUnitMabbex*>(entry.parameters, 0));
    // Comparing the whole list catches a repeated skin as well as a wrong one.
    EXPECT_EQ(skins, std::vector<Qorv::MABBEX::DataUnitMabbex*>{Skin("unit.red")});
    EXPECT_TRUE(Skin("unit.red")->Show());
    queue->entries.clear();

    // Gains of 2 and 3 places, one board never placed before, one without members.
    Qorv::DataTop* two = Top("tops.a", 5, 3);
    Qorv::DataTop* three = Top("tops.b", 6, 3);
    Qorv::DataTop* fresh = Top("tops.c", 0, 4);
    Qorv::DataTop* empty = Top("tops.d", 9, -1);
    // Checked before any frame passes, then again after two.
    ui->Show(Page::Base);
    EXPECT_TRUE(queue->entries.empty()) << "the skins are congratulated once; the tops wait a frame";
    Step(2);
    ASSERT_EQ(queue->entries.size(), 1u);
    const auto& entry = queue->entries.front();
    EXPECT_EQ(entry.message, Message::RequestPage);
    EXPECT_TRUE(entry.immediate);
    // The index counts among values of the requested type, so page, number and board are each at
    // 0.
    EXPECT_EQ(Qorv::ExtensionMethods::Get<Page>(entry.parameters, 0), Page::CongratulationReward);
    // For tops.b both the gain, 6 - 3, and the new place are 3.
    EXPECT_EQ(Qorv::ExtensionMethods::Get<int64_t>(entry.parameters, 0), 3);
    EXPECT_EQ(Qorv::ExtensionMethods::Get<Qorv::DataTop*>(entry.parameters, 0), three);
    // Each board with an own member takes over its current place, not just the one presented: 5
    // becomes 3 and 0 becomes 4. The board without members keeps its 9.
    EXPECT_EQ(two->LastPlace(), 3);
    EXPECT_EQ(three->LastPlace(), 3);
    EXPECT_EQ(fresh->LastPlace(), 4);
    EXPECT_EQ(empty->LastPlace(), 9);
}

} // namespace
} // namespace FollowersTest
