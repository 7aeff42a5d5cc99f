// The windows the editions share: the common loading screen (progress, consent, the page it
// sends the player to), the follower edition's settings window (its texts and switch labels),
// the reward congratulation (its caption, its count and its OK button) and the blinking caption.

#include "tests/ui/DialogsFixture.h"
#include "tests/ui/ShownPrice.h"

#include "core/contracts/IDevelopmentInfo.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "data/prices/IPrice.h"
#include "data/player/DataBool.h"
#include "data/player/DataBools.h"
#include "data/player/DataString.h"
#include "data/player/DataStrings.h"
#include "engine/LogLevel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/shared/ClassesTextBlincker.h"
#include "ui/shared/WindowLoadingScreen.h"
#include "ui/shared/WindowSettings.h"
#include "ui/shared/WindowsCongratulationReward.h"

#include <string>
#include <vector>

namespace QorvUiTest {

using namespace Qorv;
using Engine::LogLevel;

// Tests add player records to these collections through Record, build a window, send it messages
// and then read which pages it asked for.
class SharedWindowsTest : public DialogsTest {
protected:
    // The pages the router was asked for, in order.
    std::vector<Page> Requested() const {
        std::vector<Page> out;
        for (const MessageParameters& p : HeardOf(Message::RequestPage)) out.push_back(ExtensionMethods::Get<Page>(p, 0));
        return out;
    }

    DataBools bools;
    DataStrings strings;
};

// ---- the common loading screen ----

TEST_F(SharedWindowsTest, TheLoadingScreenShowsTheWholePercent) {
    auto& window = Build<COMMON::WindowLoadingScreen>("Shared/WindowLoadingScreen");
    struct Case {
        float progress;
        const char* shown;
    };
    // Fractions are cut off, not rounded: 0.456 gives "45", where rounding would give "46". A
    // progress above one is held at "100". The same window takes all four values in turn, so the
    // text must also be able to fall, from 45 back to 0.
    for (const Case& c : {Case{0.456f, "45"}, Case{0.0f, "0"}, Case{1.0f, "100"}, Case{1.7f, "100"}}) {
        Send(Message::LoadingProgress, {c.progress});
        EXPECT_EQ(window.percentText->GetText(), c.shown) << c.progress;
    }
    // The last progress sent was 1.7, so the slider too stops at its full value.
    EXPECT_FLOAT_EQ(window.loadingProgressSlider->Value(), 1.0f);
}

TEST_F(SharedWindowsTest, TheLoadingScreenAsksForConsentUntilItIsGiven) {
    // The record exists but has no value set, and that counts as consent not yet given.
    DataBool* consent = Record<DataBool>(bools, "bools.privacyPolicy");
    Build<COMMON::WindowLoadingScreen>("Shared/WindowLoadingScreen");
    Send(Message::ProfileLoaded);
    EXPECT_EQ(Requested(), std::vector<Page>{Page::PrivatePolicy});
    Send(Message::PrivatePolicyAgreed);
    EXPECT_TRUE(consent->Value()) << "stored in the player data";
    EXPECT_EQ(Requested(), (std::vector<Page>{Page::PrivatePolicy, Page::Base}));
    // Without this the two earlier requests would still be in the list, and the check could not
    // tell what the second ProfileLoaded caused.
    watcher.received.clear();
    Send(Message::ProfileLoaded);
    EXPECT_EQ(Requested(), std::vector<Page>{Page::Base}) << "a later start goes straight to the board";
}

// Only a login record is added, so the lookup of the consent flag finds nothing. The window logs
// that as an error, asks for consent as it would with an unset flag, and goes on to the base page
// once the player agrees.
TEST_F(SharedWindowsTest, WithoutAConsentRecordThePlayerIsAskedAndTheAnswerHoldsForTheRun) {
    Record<DataString>(strings, "strings.login");
    auto& window = Build<COMMON::WindowLoadingScreen>("Shared/WindowLoadingScreen");
    Send(Message::ProfileLoaded);
    EXPECT_EQ(Requested(), std::vector<Page>{Page::PrivatePolicy}) << "no record is no consent";
    Send(Message::PrivatePolicyAgreed);
    EXPECT_EQ(Requested(), (std::vector<Page>{Page::PrivatePolicy, Page::Base}));
    EXPECT_TRUE(log.Contains("there is no player bool 'bools.privacyPolicy'", LogLevel::Error));
    // The agreement did not create the missing record, so the answer is not in the player data.
    EXPECT_EQ(window.DataPrivacyPolicy(), nullptr);
}

// ---- the follower edition's settings ----

class BuildInfo : public StaticBehaviour, public IDevelopmentInfo {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::DevelopmentInfo; }
    std::string Version() const override { return "1.4.2"; }
};

TEST_F(SharedWindowsTest, TheSettingsWindowShowsThePlayerAndLabelsItsSwitches) {
    auto* localization = Service<TableLocalization>("Localization");
    // The table is filled before the window is built, since its captions are put together from
    // these texts. "c_id" and the player id, for instance, become "ID: P-77".
    localization->texts = {{"c_version", "Version"}, {"c_id", "ID"},
                           {"caption_sound_on", "Sound on"}, {"caption_sound_off", "Sound off"},
                           {"caption_music_on", "Music on"}, {"caption_music_off", "Music off"}};
    Service<BuildInfo>("DevelopmentInfo");
    Record<DataString>(strings, "strings.login")->SetValue("Captain");
    Record<DataString>(strings, "strings.playerId")->SetValue("P-77");
    // Kept in a variable because the test changes it later. It starts without a value, which
    // counts as not rated and leaves the button visible.
    DataBool* rated = Record<DataBool>(bools, "bools.rateUs");
    // Sound and music get opposite values, so a label or switch wired to the wrong flag would
    // show.
    Record<DataBool>(bools, "bools.settings.sound")->SetValue(true);
    Record<DataBool>(bools, "bools.settings.music")->SetValue(false);

    auto& window = Build<MABBEX::WindowSettings>("Shared/WindowSettings");
    Send(Message::RequestPage, {Page::Settings});
    Step(); // the switches take the player's flags when they start
    ASSERT_TRUE(window.OnScreen());
    EXPECT_EQ(window.userNickNameText->GetText(), "Captain");
    EXPECT_EQ(window.appVersionText->GetText(), "Version: 1.4.2");
    EXPECT_EQ(window.userIDText->GetText(), "ID: P-77");
    EXPECT_TRUE(window.rateUsButton->Owner()->ActiveSelf()) << "the player has not rated";

    // Brings both labels in line with the switches before they are read. After this the change of
    // the switch is enough to update its label.
    window.UpdateToggleStrings();
    EXPECT_EQ(window.soundSwitcherText->GetText(), "Sound on");
    EXPECT_EQ(window.musicSwitcherText->GetText(), "Music off");
    window.soundSwitcherToggle->SetIsOn(false); // bound to UpdateToggleStrings
    EXPECT_EQ(window.soundSwitcherText->GetText(), "Sound off");
    // The flag is read back from the collection by its id, which shows that one change of the
    // switch reached both the label and the player's record.
    EXPECT_FALSE(bools.GetItem<DataBool>("bools.settings.sound")->Value()) << "the switch is bound to the flag";

    // The flag changes while the window is open, and the button is checked after leaving for the
    // base page and coming back. The test thus requires the button to be hidden on the next show,
    // not at once.
    rated->SetValue(true);
    Send(Message::RequestPage, {Page::Base});
    Send(Message::RequestPage, {Page::Settings});
    EXPECT_FALSE(window.rateUsButton->Owner()->ActiveSelf()) << "a player who rated is not asked again";
}

// ---- the reward congratulation ----

class RewardWindowTest : public SharedWindowsTest {
protected:
    // Builds the window and shows it with the given parameters: the page, the reward and, where a
    // test needs it, the page to go to on closing. Each call builds another window, so tests that
    // show the same one again send RequestPage themselves.
    MABBEX::WindowsCongratulationReward& Shown(const MessageParameters& parameters) {
        auto& window = Build<MABBEX::WindowsCongratulationReward>("Shared/WindowsCongratulationReward");
        Send(Message::RequestPage, parameters);
        EXPECT_TRUE(window.OnScreen());
        return window;
    }
    // Windows receive a pointer to this object, so it is a field that outlives the steps of a
    // test. The casts at the calls pass it as IPrice*, not as a pointer to ShownPrice.
    ShownPrice reward;
};

TEST_F(RewardWindowTest, TheCaptionSaysWhatWasWonWhenTheRewardHasNoLeftText) {
    auto* localization = Service<TableLocalization>("Localization");
    localization->texts = {{"caption_you_got", "You got"}, {"reward.gold", "500 gold"}};
    Service<PictureLoader>("Loader");
    reward.id = "rewards.gold";
    // This is a localization key, not the text itself. The caption joins "You got" and the
    // translated "500 gold" with a space.
    reward.textRight = "reward.gold";
    auto& window = Shown({Page::Congratulation, static_cast<IPrice*>(&reward)});
    EXPECT_EQ(window.rewardCaptionText->GetText(), "You got 500 gold");
    EXPECT_TRUE(log.Contains("reward with id rewards.gold has empty lefttext", LogLevel::Error));
    EXPECT_EQ(window.rewardIcon->GetSprite().path, "Icons/gold");

    reward.textLeft = "+500";
    // A marker the window would have to overwrite. If the next show wrote or emptied the caption,
    // "kept" would be gone.
    window.rewardCaptionText->SetText("kept");
    Send(Message::RequestPage, {Page::Base});
    Send(Message::RequestPage, {Page::Congratulation, static_cast<IPrice*>(&reward)});
    EXPECT_EQ(window.rewardCaptionText->GetText(), "kept") << "a left text leaves the caption alone";
}

// The window's own count is left unchanged here. After the second show it is still open at 150
// steps, or 2.5 s, and has closed by 190 steps, or about 3.2 s.
TEST_F(RewardWindowTest, ItClosesAfterItsCountAndANewShowStartsItAgain) {
    auto& window = Shown({Page::Congratulation, static_cast<IPrice*>(&reward), Page::Shop});
    watcher.received.clear();
    StepBy(1.0 / 60.0, 120); // 2 s
    EXPECT_TRUE(Requested().empty());
    // Names no page to go to, yet the window later closes to the shop, so the page from the first
    // show is kept. Had the first count gone on, the window would have closed during the next 2.5
    // s.
    Send(Message::RequestPage, {Page::Congratulation, static_cast<IPrice*>(&reward)});
    watcher.received.clear();
    StepBy(1.0 / 60.0, 150); // 2.5 s of the new count
    EXPECT_TRUE(Requested().empty()) << "the count started over";
    StepBy(1.0 / 60.0, 40);
    EXPECT_EQ(Requested(), std::vector<Page>{Page::Shop}) << "the page it was shown with";
    EXPECT_FALSE(window.OnScreen());
    // Another 5 s is longer than the whole count. The watcher is not cleared before it, so a
    // second request would appear as a second entry.
    StepBy(1.0 / 60.0, 300);
    EXPECT_EQ(Requested(), std::vector<Page>{Page::Shop}) << "hidden, it counts no more";
}

TEST_F(RewardWindowTest, ACountBelowOneClosesAfterOneSecond) {
    auto& window = Build<MABBEX::WindowsCongratulationReward>("Shared/WindowsCongratulationReward");
    // The window is built here without Shown, because Shown would already start the count before
    // these fields could be set.
    window.timeCount = 0;
    window.pageOnClose = Page::Base;
    Send(Message::RequestPage, {Page::Congratulation, static_cast<IPrice*>(&reward)});
    watcher.received.clear();
    // 50 steps are about 0.83 s and the 15 after them bring the total to about 1.08 s, so a count
    // of 0 behaves as one second instead of closing immediately.
    StepBy(1.0 / 60.0, 50);
    EXPECT_TRUE(Requested().empty());
    StepBy(1.0 / 60.0, 15);
    EXPECT_EQ(Requested(), std::vector<Page>{Page::Base});
}

TEST_F(RewardWindowTest, OkClosesOnItsFirstClickOnce) {
    auto& window = Shown({Page::Congratulation, static_cast<IPrice*>(&reward), Page::Base});
    watcher.received.clear();
    window.okButton->Press();
    // The second press arrives when the window has already closed and must not request the page
    // again.
    window.okButton->Press();
    EXPECT_EQ(Requested(), std::vector<Page>{Page::Base});
    EXPECT_FALSE(window.OnScreen());
    // A new show makes the button work again. The show request itself is then cleared from the
    // watcher, so the press accounts for the one entry left.
    Send(Message::RequestPage, {Page::Congratulation, static_cast<IPrice*>(&reward), Page::Base});
    watcher.received.clear();
    window.okButton->Press();
    EXPECT_EQ(Requested(), std::vector<Page>{Page::Base}) << "the next show closes again on the first click";
}

// ---- the blinking caption ----

TEST_F(SharedWindowsTest, TheCaptionBlinksBetweenRedAndWhileWhileActive) {
    SceneObject* object = CreateUIObject(world, "Caption", MakeCanvas());
    auto* caption = object->AddComponent<Engine::UI::Text>();
    caption->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    // The object is inactive while the blinker is added and given its label, so the label is
    // already set when activation starts the blinking.
    object->SetActive(false);
    auto* blinker = object->AddComponent<UI::ClassesTextBlincker>();
    blinker->captionLabel = caption;
    const Engine::UI::Color red(1.0f, 0.0f, 0.0f, 1.0f);
    const Engine::UI::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    object->SetActive(true);
    EXPECT_EQ(caption->GetColor(), red) << "at once";
    // The colour changes every 0.4 s: three steps make 0.3 s and it is still red, the fourth turns
    // it white, and four more turn it red again.
    StepBy(0.1, 3);
    EXPECT_EQ(caption->GetColor(), red);
    StepBy(0.1, 1);
    EXPECT_EQ(caption->GetColor(), white) << "0.4 s later";
    StepBy(0.1, 4);
    EXPECT_EQ(caption->GetColor(), red);
    object->SetActive(false);
    StepBy(0.1, 8);
    EXPECT_EQ(caption->GetColor(), red) << "stopped while inactive";
}

} // namespace QorvUiTest
