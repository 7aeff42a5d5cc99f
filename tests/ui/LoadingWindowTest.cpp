/*
 * Drives the loading window together with the tips service by sending UI messages and advancing
 * frames by hand. ToBattle sets the title, resets the progress and leads to a request for a tip;
 * the tip's reading time then decides when the visible window asks for the next one. A settable
 * random source picks each tip, so it must be set before the message or frame that draws. The
 * random source is global, and the fixture therefore swaps it in before each test and back
 * afterwards.
 */
#include "tests/ui/UiTestFixture.h"

#include "core/contracts/ILocalization.h"
#include "core/contracts/IMapEntity.h"
#include "engine/IRandomSource.h"
#include "engine/Random.h"
#include "engine/ui/CanvasComponents.h"
#include "tests/core/CoreFixture.h"
#include "ui/UIComponents.h"
#include "ui/loading/Tips.h"
#include "ui/loading/WindowLoading.h"

#include <map>
#include <string>
#include <vector>
#include "tests/support/SourceDir.h"

namespace QorvUiTest {

using namespace Qorv::UI;
using Qorv::Message;
using Qorv::MessageParameters;
using Qorv::Page;
using Qorv::ExtensionMethods::Get;

namespace {

/// Draws the index the test sets (held to the range).
class FixedRandom : public Engine::IRandomSource {
public:
    int next = 0;
    // The upper bound is exclusive: for 0 to 4, a next of 9 gives 3. An empty range must be
    // handled first, because std::clamp requires its lower bound not to exceed its upper one.
    int Range(int min, int max) override { return max <= min ? min : std::clamp(next, min, max - 1); }
    float Range(float min, float) override { return min; }
};

/// A localization service over a small table.
class TableLocalization : public Qorv::StaticBehaviour, public ILocalization {
public:
    // The transparent comparator lets find take a string_view directly, without building a string
    // for each lookup.
    std::map<std::string, std::string, std::less<>> texts;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Localization; }
    // On an unknown key the value is left untouched, so callers must rely on the returned flag.
    bool TryLocalize(std::string_view key, std::string& value) override {
        const auto it = texts.find(key);
        if (it == texts.end()) return false;
        value = it->second;
        return true;
    }
    std::vector<Qorv::SystemLanguage> GetAvailableLanguages() override { return {Qorv::SystemLanguage::English}; }
    void SetSystemLanguage(Qorv::SystemLanguage) override {}
};

// Its name is a translation key and is empty by default, which is the case where the title falls
// back to the connection text.
struct Map : public Engine::Object, public Qorv::IMapEntity {
    std::string name;
    std::string Name() const override { return name; }
    std::string PictureSprite() const override { return {}; }
};

} // namespace

class LoadingWindowTest : public UiFrameworkTest {
protected:
    void SetUp() override {
        Engine::UI::RegisterCanvasComponents();
        RegisterUIComponents();
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "tests/ui/assets");
        // The old source is remembered because random is a member of the fixture and is gone after
        // the test.
        previousRandom = Engine::Random::SetSource(&random);
        UI();
        UI().AddSubscriber(&watcher);
    }
    void TearDown() override { Engine::Random::SetSource(previousRandom); }

    Tips& MakeTips(const std::string& folder = "Entities/Tips") {
        SceneObject* object = world.CreateObject("Tips");
        // Inactive while the folder is set, so that the component does not start with its default
        // path.
        object->SetActive(false);
        auto* tips = object->AddComponent<Tips>();
        tips->TipEntitiesPath = folder;
        object->SetActive(true);
        return *tips;
    }

    /// The loading window on a canvas, shown on the page Loading, with its labels and bar.
    WindowLoading& MakeWindow() {
        SceneObject* canvas = MakeCanvas("Canvas");
        SceneObject* object = CreateUIObject(world, "WindowLoading", canvas);
        // Activated only after the page list, labels and bar are filled in, since the window works
        // with them once it runs.
        object->SetActive(false);
        auto* window = object->AddComponent<WindowLoading>();
        window->pages = {Page::Loading};
        auto label = [&](const char* name) {
            return CreateUIObject(world, name, object)->AddComponent<Engine::UI::Text>();
        };
        window->title = label("Title");
        window->tip = label("Tip");
        window->percentText = label("Percent");
        window->percentImage = CreateUIObject(world, "Bar", object)->AddComponent<Engine::UI::Image>();
        object->SetActive(true);
        return *window;
    }

    // Addresses the UI service by its type, so a message passes through the service, where the
    // watcher sees it, and not straight to the window.
    static void Send(Message message, const MessageParameters& parameters = {}) {
        Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, message, parameters);
    }

    int Count(Message message) const {
        int n = 0;
        for (const auto& r : watcher.received) n += r.message == message ? 1 : 0;
        return n;
    }

    std::string TipText(WindowLoading& window) { return window.tip->GetText(); }

    FixedRandom random;
    Engine::IRandomSource* previousRandom = nullptr;
    QorvTest::BusWatcher watcher;
};

TEST_F(LoadingWindowTest, ThePercentTextRoundsToTwoPlaces) {
    struct Case {
        float progress;
        const char* text;
    };
    // Two places of the fraction are whole percents: 0.456 becomes 0.46 and shows 46%, while 0.994
    // becomes 0.99, so 100% does not appear early.
    const Case cases[] = {{0.0f, "0%"}, {0.456f, "46%"}, {0.97f, "97%"}, {0.994f, "99%"}, {1.0f, "100%"}};
    for (const Case& c : cases) EXPECT_EQ(WindowLoading::PercentText(c.progress), c.text) << c.progress;
}

TEST_F(LoadingWindowTest, TipsRotateByTheirReadingTimeUntilLoadingPassesNinetyFivePercent) {
    MakeTips();
    WindowLoading& window = MakeWindow();
    Step();
    Send(Message::SetPage, {Page::Loading});
    random.next = 0; // TipMerge: 5 s
    Map map;
    Send(Message::ToBattle, {std::string("Desert"), &map});
    EXPECT_TRUE(window.isOnScreen);
    EXPECT_EQ(Count(Message::GetTip), 1);
    EXPECT_EQ(TipText(window), "tip_merge");
    EXPECT_EQ(window.percentText->GetText(), "0%");
    EXPECT_TRUE(window.TipWaiting());

    // Only prepares the next draw; the tip already on screen must stay until its own time is up.
    random.next = 1; // TipTrack: 3 s
    Send(Message::LevelLoading, {0.456f});
    EXPECT_EQ(window.percentText->GetText(), "46%");
    EXPECT_FLOAT_EQ(window.percentImage->FillAmount(), 0.456f);
    // 298 frames of 1/60 s are about 4.97 s, just short of the five seconds of TipMerge. The three
    // frames that follow bring it to 301, about 5.02 s, so the change falls between the two
    // checks.
    StepBy(1.0 / 60.0, 5 * 60 - 2);
    EXPECT_EQ(TipText(window), "tip_merge") << "not before its reading time";
    StepBy(1.0 / 60.0, 3);
    EXPECT_EQ(Count(Message::GetTip), 2);
    EXPECT_EQ(TipText(window), "tip_track");
    EXPECT_TRUE(log.Contains("[Tips] get new tip comand come!", Engine::LogLevel::Info));

    // Past 95 %: the tip shown stays, nothing more is asked for.
    Send(Message::LevelLoading, {0.97f});
    EXPECT_EQ(window.percentText->GetText(), "97%");
    // Progress alone clears this flag; no other page has been set.
    EXPECT_FALSE(window.isOnScreen);
    // Ten seconds is more than three times the reading time of TipTrack, so a rotation still
    // running would have asked again.
    StepBy(1.0 / 60.0, 10 * 60);
    EXPECT_EQ(Count(Message::GetTip), 2);
    EXPECT_EQ(TipText(window), "tip_track");
}

TEST_F(LoadingWindowTest, ATipThatComesWhileTheWindowIsHiddenOnlySetsTheTextUntilItShows) {
    MakeTips();
    WindowLoading& window = MakeWindow();
    Step();
    ASSERT_FALSE(window.OnScreen());
    random.next = 3; // TipUntyped: 2 s
    // The router passes ToBattle on before it switches to the loading page.
    Send(Message::ToBattle, {std::string("Desert")});
    EXPECT_EQ(TipText(window), "tip_untyped");
    EXPECT_FALSE(window.TipWaiting());
    // Three seconds exceed the two-second reading time, so a wait wrongly started while hidden
    // would have ended by now.
    StepBy(1.0 / 60.0, 3 * 60);
    EXPECT_EQ(Count(Message::GetTip), 1) << "no rotation while hidden";

    Send(Message::SetPage, {Page::Loading});
    EXPECT_TRUE(window.TipWaiting());
    random.next = 0;
    // 121 frames are just over two seconds, counted from the moment the window shows. The three
    // seconds spent hidden do not shorten the wait.
    StepBy(1.0 / 60.0, 2 * 60 + 1);
    EXPECT_EQ(Count(Message::GetTip), 2);
    EXPECT_EQ(TipText(window), "tip_merge");
}

TEST_F(LoadingWindowTest, TheTitleIsTheMapsTranslatedNameInCapitalsOrTheConnectionText) {
    auto* texts = world.CreateObject("Localization")->AddComponent<TableLocalization>();
    texts->texts = {{"iConnection", "Connecting"}, {"map_fjord", "Fjord à l'est"}, {"tip_merge", "Merge ships"}};
    MakeTips();
    WindowLoading& window = MakeWindow();
    Step();
    Map unnamed;
    // An empty map name leads to the text of the key iConnection, which is shown as it is and not
    // in capitals.
    Send(Message::ToBattle, {std::string(), &unnamed});
    EXPECT_EQ(window.title->GetText(), "Connecting");
    Map named;
    named.name = "map_fjord";
    // Moves the progress off zero first; otherwise the zero checks below would pass even if
    // ToBattle did not reset the text and the bar.
    Send(Message::LevelLoading, {0.5f});
    Send(Message::ToBattle, {std::string(), &named});
    // The capitals must cover letters beyond ASCII too: à turns into À.
    EXPECT_EQ(window.title->GetText(), "FJORD À L'EST");
    EXPECT_EQ(window.percentText->GetText(), "0%");
    EXPECT_FLOAT_EQ(window.percentImage->FillAmount(), 0.0f);
    // The source still draws index 0, tip_merge. With a localization service its translation is
    // shown, whereas without one the key itself appears.
    EXPECT_EQ(TipText(window), "Merge ships");
}

TEST_F(LoadingWindowTest, TheTipsServiceLoadsEveryTipAndLooksUpOnlyTypedOnes) {
    Tips& tips = MakeTips();
    Step();
    ASSERT_EQ(tips.TipsList().size(), 4u);
    EXPECT_EQ(tips.TipsList()[0]->Name(), "TipMerge");
    EXPECT_FLOAT_EQ(tips.TipsList()[0]->TimeToReading(), 5.0f);
    EXPECT_EQ(tips.TipsList()[2]->TimeToReading(), 5.0f) << "the default reading time";
    // The first tip of an id wins; a tip of type None is not looked up but is still drawn.
    EXPECT_EQ(tips.TipById(1), tips.TipsList()[0].get());
    EXPECT_NE(tips.TipById(2), nullptr);
    EXPECT_EQ(tips.TipById(3), nullptr);
    // A draw works on the whole list of four by index, so the last entry can appear although a
    // lookup by id cannot reach it.
    random.next = 3;
    EXPECT_EQ(tips.GetTipText(), "tip_untyped");
    EXPECT_EQ(tips.Description(), "[Tips] Tips");
    EXPECT_EQ(Qorv::ExtensionsBase::Exists(Qorv::StaticType::Tips), false) << "it does not register itself";
    // Registration is a separate call, undone below so that the registry does not keep a service
    // whose world goes away with the test.
    tips.SaveInstance();
    EXPECT_TRUE(Qorv::ExtensionsBase::Exists(Qorv::StaticType::Tips));
    tips.DeleteInstance();
}

TEST_F(LoadingWindowTest, AnEmptyTipsFolderAnswersNothingAndSaysSo) {
    Tips& tips = MakeTips("Entities/Missing");
    WindowLoading& window = MakeWindow();
    Step();
    EXPECT_TRUE(log.Contains("[Tips] there is no tips folder 'Entities/Missing' under the assets", Engine::LogLevel::Error));
    Send(Message::SetPage, {Page::Loading});
    Send(Message::ToBattle, {std::string()});
    EXPECT_EQ(tips.GetTip(), nullptr);
    // With nothing to draw, no answer is sent, and so the window never starts waiting for a next
    // tip.
    EXPECT_EQ(Count(Message::SendTip), 0);
    EXPECT_FALSE(window.TipWaiting());
}

} // namespace QorvUiTest
