// The parents' gate in front of the kids' settings, the settings window (sound and music stored
// and announced, the links) and the edition's shop service, in the kids' scene.

#include "tests/editions/kids/DragLevelsHelpers.h"

#include "core/types/OptionType.h"
#include "editions/kids/AlphaGroup.h"
#include "editions/kids/settings/PanelParentsControl.h"
#include "editions/kids/settings/WindowSettings.h"
#include "editions/kids/shop/InGameShopZivida.h"
#include "editions/kids/shop/AnalyticsEventWithoutParemeter.h"
#include "engine/Settings.h"
#include "engine/ISettingsStore.h"
#include "engine/MemorySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/controls/LinkOpener.h"
#include "ui/controls/ILinkOpener.h"

#include <map>
#include <set>

namespace {

using namespace QorvKidsTest;
using Qorv::ZIVIDA::PanelParentsControl;
using Qorv::ZIVIDA::WindowSettings;

// Makes itself the current link opener for its own lifetime and keeps the addresses instead of
// opening them. The destructor leaves no opener behind rather than bringing back an earlier one,
// so two of these must not overlap. It is not copyable because the registered pointer is the
// address of this one object.
class RecordingLinks : public Qorv::UI::ILinkOpener {
public:
    RecordingLinks() { Qorv::UI::LinkOpener::SetCurrent(this); }
    ~RecordingLinks() override { Qorv::UI::LinkOpener::SetCurrent(nullptr); }
    RecordingLinks(const RecordingLinks&) = delete;
    RecordingLinks& operator=(const RecordingLinks&) = delete;
    // Returns true so that the caller carries on as it does after a link that did open.
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

/// Keeps every Message::OptionChanged the UI service passes on: the value and the option.
class OptionWatcher : public Engine::Behaviour, public Qorv::ISubscriber {
public:
    // In order of arrival, so a test can compare the whole sequence, repeats included.
    std::vector<std::pair<float, Qorv::OptionType>> changes;
    std::string Description() const override { return "[OptionWatcher]"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const Qorv::MessageParameters& parameters) override {
        // Both values are read at index 0, each by its own type: the index counts among the
        // parameters of that type, not across the whole message.
        if (message == Qorv::Message::OptionChanged)
            changes.emplace_back(Qorv::ExtensionMethods::Get<float>(parameters, 0),
                                 Qorv::ExtensionMethods::Get<Qorv::OptionType>(parameters, 0));
    }
};

class Gate : public WumpeScene {
protected:
    // The in-memory store takes over before any scene exists, so the settings window finds no
    // stored sound or music. The hook then runs inside Start, ahead of the first frame, so the
    // watcher is subscribed before the window makes its opening announcements. A second Start in
    // one test runs the hook again and gives fresh recorders with empty lists.
    Gate() : previousSettings(Engine::Settings::SetCurrent(std::make_unique<Engine::MemorySettings>())) {
        beforeFirstFrame = [this] {
            options = world->CreateObject("Options")->AddComponent<OptionWatcher>();
            Qorv::ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, options);
            sounds = world->CreateObject("Sounds")->AddComponent<SoundRecorder>();
            // The recorder stands in for the scene's sound service and has no clips for the music.
            if (Engine::SceneObject* music = world->FindByName("Music")) world->DestroyImmediate(music);
        };
    }
    // The scene is shut down while the in-memory store is still the current one; only then does
    // the previous store come back, so nothing in the closing scene touches the settings kept from
    // before the test.
    ~Gate() override {
        Quit();
        Engine::Settings::SetCurrent(std::move(previousSettings));
    }
    void SetUp() override { Start(); }

    PanelParentsControl* Panel() { return Find<PanelParentsControl>(true); }
    WindowSettings* Settings() { return Find<WindowSettings>(true); }
    // The outcomes reported to analytics, in the order sent. A missing result, or one that is not
    // text, becomes an empty string, so the comparison in the test fails instead of a null pointer
    // being read.
    std::vector<std::string> Results() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->Named("parental_control")) {
            EXPECT_EQ(e.parameters.Size(), 1u);
            const Engine::Value* result = e.parameters.Find("result");
            out.push_back(result && result->AsText() ? *result->AsText() : std::string());
        }
        return out;
    }
    // Goes through the map's own button rather than calling Appear. A failed ASSERT here returns
    // from this helper only; the calling test goes on.
    void Open() {
        Tap(world->FindByPath("UI/Map/ButtonParents"));
        ASSERT_TRUE(Panel()->Shown());
    }
    Engine::SceneObject* Button(int i) { return Panel()->buttons[static_cast<size_t>(i)]->Owner(); }
    // The neighbour of the right button, wrapping round: with the right answer on button 2 it
    // gives (2 + 1) % 3 = 0. Ask again for each tap, since a wrong answer draws a new question and
    // may move the right place.
    int Wrong() const { return Panel() ? (Panel()->RightButton() + 1) % 3 : 0; }
    PanelParentsControl* Panel() const { return const_cast<Gate*>(this)->Panel(); }

    // Owned here for the length of the test; the destructor moves it back.
    std::unique_ptr<Engine::ISettingsStore> previousSettings;
    OptionWatcher* options = nullptr;
    SoundRecorder* sounds = nullptr;
};

// The sum must not give itself away: over many questions it takes every button and is the
// smallest, the middle and the largest of the three numbers (it used to be always the middle).
TEST_F(Gate, EveryQuestionIsASumOfFiveToNineWithTheRightAnswerInARandomPlaceAndRank) {
    PanelParentsControl* panel = Panel();
    std::set<int> rightPlaces;
    std::map<int, int> ranks;
    for (int draw = 0; draw < 300; ++draw) {
        // Appearing again while already on screen draws a new question at once, so no frames need
        // to pass between draws.
        panel->Appear();
        const int a = panel->A(), b = panel->B(), sum = a + b;
        ASSERT_GE(a, 5);
        ASSERT_LE(a, 9);
        ASSERT_GE(b, 5);
        ASSERT_LE(b, 9);
        // The labels are compared with the numbers the panel keeps, so what is displayed cannot
        // drift from what is judged.
        EXPECT_EQ(panel->mathText->GetText(), std::to_string(a) + "+" + std::to_string(b) + "=");
        EXPECT_EQ(panel->answerText->GetText(), std::to_string(sum));
        const auto& answers = panel->Answers();
        ASSERT_EQ(answers[static_cast<size_t>(panel->RightButton())], sum);
        rightPlaces.insert(panel->RightButton());
        std::set<int> shown;
        int under = 0;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(panel->buttonTexts[static_cast<size_t>(i)]->GetText(), std::to_string(answers[static_cast<size_t>(i)]));
            shown.insert(answers[static_cast<size_t>(i)]);
            // The right button differs from the sum by 0 and would fail the distance check below.
            if (i == panel->RightButton()) continue;
            const int d = answers[static_cast<size_t>(i)] - sum;
            EXPECT_GE(std::abs(d), 3);
            EXPECT_LE(std::abs(d), 5);
            // These limits follow from the others: the sum runs from 10 to 18 and a wrong answer
            // is 3 to 5 away, so the lowest is 10 - 5 = 5 and the highest 18 + 5 = 23.
            EXPECT_GE(answers[static_cast<size_t>(i)], 5);
            EXPECT_LE(answers[static_cast<size_t>(i)], 23);
            // The number of wrong answers below the sum is its rank: 0 smallest, 1 middle, 2
            // largest. A sum of 12 beside 8 and 15 gives 1.
            if (d < 0) ++under;
        }
        // Both wrong answers keep their distance from the sum but could still equal each other,
        // for instance both at sum + 3.
        EXPECT_EQ(shown.size(), 3u) << "three different numbers";
        ++ranks[under];
    }
    EXPECT_EQ(rightPlaces.size(), 3u);
    // Each rank about a third of the time: far from 300 of 300 in the middle.
    for (int rank = 0; rank < 3; ++rank) {
        // With an even chance the expected count is 100 and its standard deviation about 8, so a
        // fair draw falls to 60 or below only very rarely.
        EXPECT_GT(ranks[rank], 60) << "the sum is the " << (rank == 0 ? "smallest" : rank == 1 ? "middle" : "largest");
    }
}

TEST_F(Gate, WrongAnswersAreRejectedAndEachDrawsANewQuestionWithTheGateStillOpen) {
    Open();
    // What the player sees: the question and the three numbers.
    const auto seen = [this] {
        std::vector<std::string> texts{Panel()->mathText->GetText()};
        for (const auto& label : Panel()->buttonTexts) texts.push_back(label->GetText());
        return texts;
    };
    // Holds the first question too, so six wrong answers give seven readings.
    std::set<std::vector<std::string>> questions{seen()};
    for (int i = 0; i < 6; ++i) {
        Tap(Button(Wrong()));
        Seconds(0.3);
        EXPECT_TRUE(Panel()->Shown());
        questions.insert(seen());
    }
    EXPECT_EQ(Results(), std::vector<std::string>(6, "rejected"));
    // Five of seven leaves room for a draw that happens to repeat an earlier question.
    EXPECT_GE(questions.size(), 5u) << "a new question after every wrong answer";
    EXPECT_FALSE(Settings()->Shown());
}

TEST_F(Gate, TheRightAnswerRevealsTheSumThenOpensTheSettings) {
    Open();
    Tap(Button(Panel()->RightButton()));
    EXPECT_EQ(Results(), std::vector<std::string>{"success"}) << "reported at the tap";
    Seconds(0.3);
    // At 0.3 s the sum is already partly faded in while the settings still wait; by 0.9 s in all
    // the gate has handed over to them.
    EXPECT_GT(Panel()->answerText->Owner()->GetComponent<AlphaGroup>()->value, 0.3f);
    EXPECT_FALSE(Settings()->Shown());
    Seconds(0.6);
    EXPECT_TRUE(Settings()->Shown());
    EXPECT_TRUE(Settings()->content->ActiveSelf());
    EXPECT_FALSE(Panel()->Shown());
    EXPECT_FALSE(Panel()->content->ActiveSelf());
    ExpectNoErrorLines();
}

TEST_F(Gate, WithTheCallersActionTheRightAnswerRunsItAndClosesWithoutTheSettings) {
    int ran = 0;
    Panel()->Appear([&ran] { ++ran; });
    Step();
    Tap(Button(Wrong()));
    // The right place is looked up only now, after the wrong tap has drawn another question; an
    // index taken earlier could point at a wrong number.
    Tap(Button(Panel()->RightButton()));
    Seconds(1.0);
    EXPECT_EQ(ran, 1) << "the action stays bound after a wrong answer";
    EXPECT_FALSE(Panel()->Shown());
    EXPECT_FALSE(Settings()->Shown());
    EXPECT_EQ(Results(), (std::vector<std::string>{"rejected", "success"}));
    // The next appearance has no action: the settings again.
    Panel()->Appear();
    Step();
    Tap(Button(Panel()->RightButton()));
    Seconds(1.0);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(Settings()->Shown());
}

TEST_F(Gate, TheCloseButtonDismissesItWithItsSound) {
    Open();
    // Counted beforehand so that only the sound of this click is measured.
    const int closes = sounds->Count(Panel()->closeSound);
    Panel()->OnCloseClick();
    EXPECT_EQ(sounds->Count(Panel()->closeSound), closes + 1);
    // The report goes out within the click itself, before the panel has finished closing.
    EXPECT_EQ(Results(), std::vector<std::string>{"closed"});
    Seconds(0.3);
    EXPECT_FALSE(Panel()->Shown());
    EXPECT_FALSE(Settings()->Shown());
}

TEST_F(Gate, AFreshInstallAnnouncesSoundAndMusicOnAndASwitchIsStoredAndAnnouncedAgainAtTheNextStart) {
    using Qorv::OptionType;
    using Change = std::pair<float, OptionType>;
    EXPECT_EQ(options->changes, (std::vector<Change>{{1.0f, OptionType::CommonSound}, {1.0f, OptionType::MusicSound}}));
    // Announcing the defaults does not store them: a key appears only once the player uses its
    // switch.
    EXPECT_FALSE(Engine::Settings::Current().HasKey("soundOn"));
    WindowSettings* window = Settings();
    EXPECT_TRUE(window->enableSound->Enabled());
    EXPECT_FALSE(window->disableSound->Enabled());

    options->changes.clear();
    window->OnSoundSwitch();
    // The fallback of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(Engine::Settings::Current().GetInt("soundOn", -1), 0);
    EXPECT_FALSE(Engine::Settings::Current().HasKey("musicOn"));
    EXPECT_FALSE(window->enableSound->Enabled());
    EXPECT_TRUE(window->disableSound->Enabled());
    EXPECT_EQ(options->changes, (std::vector<Change>{{0.0f, OptionType::CommonSound}}));
    // Off and on again: the value is back at its default of 1, but now it is stored.
    window->OnMusicSwitch();
    window->OnMusicSwitch();
    EXPECT_EQ(Engine::Settings::Current().GetInt("musicOn", -1), 1);

    // The scene is built anew over the same in-memory store, as at a second launch. The watcher is
    // new as well, so its list holds just the announcements of this start.
    Start();
    EXPECT_EQ(options->changes, (std::vector<Change>{{0.0f, OptionType::CommonSound}, {1.0f, OptionType::MusicSound}}));
    EXPECT_FALSE(Settings()->soundOn);
    EXPECT_TRUE(Settings()->disableSound->Enabled());
}

TEST_F(Gate, TheLinksOpenAsTheFrameworkOpensLinksAndCloseTheWindow) {
    RecordingLinks links;
    WindowSettings* window = Settings();
    window->Appear();
    window->PoliceOpen();
    window->rateUsUrl = "file:///etc/passwd";
    window->RateOpen();
    // Only the first link got through. The file address was turned down before it reached the
    // opener, so it adds no second entry.
    EXPECT_EQ(links.opened, std::vector<std::string>{WindowSettings::DefaultUrl});
    EXPECT_TRUE(log.Contains("rateUs", Engine::LogLevel::Error) || log.Count(Engine::LogLevel::Error) == 1u);
    Seconds(0.3);
    EXPECT_FALSE(window->Shown());
}

TEST_F(Gate, TheVersionLineNamesTheBuildsVersion) {
    const std::string shown = Settings()->versionText->GetText();
    // rfind with a start position of 0 can match only at the beginning, so the result is 0 for
    // this prefix and npos otherwise.
    EXPECT_EQ(shown.rfind("Version: ", 0), 0u) << shown;
}

TEST_F(Gate, TheKidsShopChangesNothingAndTheNamedEventGoesOutWithoutKeys) {
    auto* shop = Qorv::ExtensionsBase::Instance<Qorv::ZIVIDA::InGameShopZivida>(Qorv::StaticType::InGameShop);
    ASSERT_NE(shop, nullptr);
    // A snapshot of the locations to compare with after the purchases; the same ship id is sent
    // with four item types, None among them.
    const Engine::ValueDict before = profile->Locations().Serialize();
    for (Qorv::ReferenceType type : {Qorv::ReferenceType::None, Qorv::ReferenceType::Units,
                                     Qorv::ReferenceType::PermatentBonuses, Qorv::ReferenceType::TimeWarps}) {
        ToUI(Qorv::Message::ItemShopBuy, Qorv::MessageParameters(type, std::string("ship_1"), true));
        Step();
    }
    EXPECT_TRUE(profile->Locations().Serialize() == before);
    EXPECT_EQ(sounds->Count(shop->soundUnitFastBuy), 0);

    auto* sender = world->CreateObject("Event")->AddComponent<Qorv::ZIVIDA::AnalyticsEventWithoutParemeter>();
    // The scene may already have sent events of its own, so the check is for one more than before.
    const size_t events = analytics->events.size();
    sender->SendEvent("kids_gate_shown");
    ASSERT_EQ(analytics->events.size(), events + 1);
    EXPECT_EQ(analytics->events.back().name, "kids_gate_shown");
    EXPECT_EQ(analytics->events.back().parameters.Size(), 0u);
    ExpectNoErrorLines();
}

} // namespace
