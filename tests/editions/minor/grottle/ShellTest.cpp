// The battle editions' shells: the loading windows of the tank and rifle-duel editions hand over
// to the base page and, one frame later, to the login page; the tank profile keeps the shared
// collections only and its container answers ranks and scenes.

#include "tests/core/CoreFixture.h"

#include "core/types/Page.h"
#include "core/routines/Routines.h"
#include "editions/minor/grottle/ProfileGrottles.h"
#include "editions/minor/grottle/ReferencesContainerGrottles.h"
#include "editions/minor/grottle/WindowLoadingScreen.h"
#include "editions/minor/kestrum/WindowLoadingScreen.h"
#include "engine/Time.h"
#include "tests/editions/minor/MinorTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qorv;

namespace {

// Stands a test service in for the UI and turns the page requests it receives into text such as
// "Login@1", the page and the number of frames since the start mark. Comparing the list then
// checks pages, order and timing at once.
class BattleShells : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        Create<Routines>("Routines");
        ui = Create<QorvTest::TestService>("UI", StaticType::UI);
        ui->onReaction = [this](Message message, const MessageParameters& parameters) {
            if (message == Message::RequestPage)
                requests.push_back(ToString(ExtensionMethods::Get<Page>(parameters, 0)) + "@" +
                                   std::to_string(Engine::Time::FrameCount() - start));
        };
    }

    // The window gets a step of its own before the UI subscribes, so requests from its start are
    // not heard. The start mark is taken right before the message, which makes a request sent
    // while the message is handled count as frame 0.
    template <class T>
    void Hand(const char* edition) {
        // One test calls this for two editions, and the second must not see the first one's
        // requests.
        requests.clear();
        auto* window = Create<T>(edition);
        window->hideOnStart = false;
        Step();
        window->AddSubscriber(ui);
        start = Engine::Time::FrameCount();
        window->Reaction(Message::ProfileLoaded, {});
        // Two frames are one more than the login request needs, so a late or repeated request
        // would show up in the list.
        Step(2);
        EXPECT_EQ(requests, (std::vector<std::string>{"Base@0", "Login@1"})) << edition;
    }

    QorvTest::TestService* ui = nullptr;
    std::vector<std::string> requests;
    int64_t start = 0;
};

TEST_F(BattleShells, TheLoadingWindowsRequestTheBasePageThenTheLoginPageAFrameLater) {
    Hand<GROTTLES::WindowLoadingScreen>("GROTTLES.WindowLoadingScreen");
    Hand<KESTRUM::WindowLoadingScreen>("KESTRUM.WindowLoadingScreen");
}

TEST_F(BattleShells, TheTankProfileIsTheSharedOneAndItsContainerAnswersRanksAndScenes) {
    auto* profile = Create<GROTTLES::ProfileGrottles>("Profile");
    std::vector<std::string> keys;
    for (const auto& [key, value] : profile->Serialize()) keys.push_back(key);
    // An exact list: a further collection in the profile, such as weapons, would add a key and
    // fail here.
    EXPECT_EQ(keys, (std::vector<std::string>{"resources", "strings", "bools", "longs"}));
    QorvTest::BusWatcher heard;
    profile->AddSubscriber(&heard);
    profile->Deserealize(QorvMinorTest::Dict(R"({"resources": {"items": []}})"));
    EXPECT_EQ(heard.Count(Message::ProfileLoaded), 1u);
    EXPECT_EQ(profile->GetDatas(ReferenceType::Weapons), nullptr);
    EXPECT_NE(profile->GetDatas(ReferenceType::Resources), nullptr);
    // The watcher lives on the stack while the profile stays in the world, so it must leave before
    // the test returns.
    profile->RemoveSubscriber(&heard);

    auto* container = Create<GROTTLES::ReferencesContainerGrottles>("Container");
    // Fresh collections let the lookups below be compared by address; a kind that was not set must
    // answer null.
    container->ranks = std::make_shared<ReferenceRanks>();
    container->scenes = std::make_shared<ReferenceScenes>();
    EXPECT_EQ(container->GetRefs(ReferenceType::Ranks), container->ranks.get());
    EXPECT_EQ(container->GetRefs(ReferenceType::Scenes), container->scenes.get());
    EXPECT_EQ(container->GetRefs(ReferenceType::Weapons), nullptr);
    EXPECT_EQ(container->GetRefs(ReferenceType::Resources), nullptr) << "no shared collection was set";
}

} // namespace
