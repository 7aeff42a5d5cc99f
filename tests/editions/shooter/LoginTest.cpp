// The login window (the name prompt, its button rule, the automatic sign-in after a restart and a
// password that never leaves memory) and the name label (team colour, escaping, hit flash).

#include "tests/editions/shooter/ShooterFixture.h"

#include "action/units/contracts/ITeamManager.h"
#include "action/weapons/contracts/IHighlightable.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "data/player/DataString.h"
#include "data/profile/SaveKey.h"
#include "data/profile/Saves.h"
#include "editions/shooter/login/LoginContext.h"
#include "editions/shooter/login/WindowLogin.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/MemorySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace QorvShooterTest {
namespace {

using Qorv::Message;
using Qorv::MessageParameters;
using Qorv::Page;
using Qorv::UI::WindowLogin;

class LoginWindow : public ShooterFixture {
protected:
    // The router and the player data come first, and the fields are filled before the Step, so
    // that the window's first frame already finds its inputs, switch and button. After Restart the
    // old window is destroyed and this has to run again.
    WindowLogin* MakeWindow() {
        MakeRouter();
        MakePlayerData();
        window = Make<WindowLogin>("WindowLogin");
        window->pages = {Page::Login};
        window->loginInputField = Make<Engine::UI::InputField>("Login", window->Owner());
        window->passwordInputField = Make<Engine::UI::InputField>("Password", window->Owner());
        window->rememberPassword = Make<Engine::UI::Toggle>("Remember", window->Owner());
        window->toBattleButton = Make<Engine::UI::Button>("SignIn", window->Owner());
        Step();
        return window;
    }
    void ShowLogin() {
        Send(Message::RequestPage, MessageParameters(Page::Login));
    }
    // Counts the recorded SetPage messages whose first parameter is Page::Base, which is how these
    // tests see a sign-in. Restart clears the watcher, so the second run of a test counts from
    // zero.
    size_t BasePages() const {
        size_t n = 0;
        for (const MessageParameters& p : watcher.All(Message::SetPage))
            if (Qorv::ExtensionMethods::Get<Page>(p, 0) == Page::Base) ++n;
        return n;
    }
    bool ButtonOn() const { return window->toBattleButton.Get()->Interactable(); }

    WindowLogin* window = nullptr;
};

// Both lengths have to reach three: "ab" with "xyz" fails on the name alone, "abc" with "xy" on
// the password alone. No frame runs between the setters and the check, so the button has to be
// right as soon as they return.
TEST_F(LoginWindow, TheSignInButtonNeedsANameAndAPasswordOfThreeCharactersOrMore) {
    struct Case {
        const char* login;
        const char* password;
        bool enabled;
    };
    MakeWindow();
    for (const Case& c : {Case{"abc", "xyz", true}, Case{"ab", "xyz", false}, Case{"abc", "xy", false},
                          Case{"", "", false}, Case{"Sniper", "secret", true}}) {
        SCOPED_TRACE(std::string(c.login) + " / " + c.password);
        window->SetLogin(c.login);
        window->SetPassword(c.password);
        EXPECT_EQ(ButtonOn(), c.enabled);
    }
}

// Two runs over the same stored data. In the first, three frames after the show bring no Base
// page. Restart then saves "Sniper", and in the second run the count is 0 right after the show and
// 1 after a single Step.
TEST_F(LoginWindow, AStoredNameOtherThanTheDefaultSignsInOneFrameAfterShowingWithAnEmptyPassword) {
    MakeWindow();
    ShowLogin();
    Step(3);
    EXPECT_EQ(BasePages(), 0u) << "the designer default signs nobody in";
    window->SetLogin("Sniper");
    window->SetPassword("secret");
    Restart();

    MakeWindow();
    ShowLogin();
    EXPECT_EQ(window->loginInputField.Get()->GetText(), "Sniper");
    EXPECT_EQ(window->passwordInputField.Get()->GetText(), "") << "the password of the last run is gone";
    EXPECT_TRUE(window->rememberPassword.Get()->IsOn()) << "the switch starts on";
    EXPECT_EQ(BasePages(), 0u);
    Step();
    EXPECT_EQ(BasePages(), 1u);
    EXPECT_FALSE(window->Owner()->ActiveSelf());
}

// Enters a password, saves the player data, flushes the settings and then looks for the password's
// text in three places: the settings store, each file under the test folder and the log.
TEST_F(LoginWindow, ThePasswordStaysInMemoryAndTheSwitchStoresOnlyItself) {
    MakeWindow();
    ShowLogin();
    window->SetLogin("Sniper");
    window->SetPassword("hunter22");
    window->rememberPassword.Get()->SetIsOnWithoutNotify(false);
    window->SetRemember();
    // The fallback is 1, so a missing entry would fail the check instead of passing as off.
    EXPECT_EQ(Qorv::Saves::Get(Qorv::SaveKey::RememberPassword, 1), 0);
    SavePlayerData();
    Engine::Settings::Flush();

    // The cast is to a reference, so it throws if the current store is not the in-memory one,
    // rather than letting the search look in the wrong place.
    auto& store = dynamic_cast<Engine::MemorySettings&>(Engine::Settings::Current());
    for (const auto& [key, entry] : store.All()) EXPECT_EQ(entry.text.find("hunter22"), std::string::npos) << key;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.Path())) {
        if (!file.is_regular_file()) continue;
        std::ifstream in(file.path(), std::ios::binary);
        std::stringstream text;
        // An empty file inserts nothing and sets the stream's fail bit, but str() is still an
        // empty string, so the search below passes for it.
        text << in.rdbuf();
        EXPECT_EQ(text.str().find("hunter22"), std::string::npos) << file.path();
    }
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find("hunter22"), std::string::npos) << entry.text;
    // With the switch off the field is not filled on the next show.
    window->passwordInputField.Get()->SetTextWithoutNotify("");
    // Moving to another page first makes the next ShowLogin a new show. The field was emptied just
    // before, so text found in it could only have come from the window.
    Send(Message::RequestPage, MessageParameters(Page::Settings));
    ShowLogin();
    EXPECT_EQ(window->passwordInputField.Get()->GetText(), "");
}

// ---- the name label ----

class Target : public Engine::Behaviour, public Qorv::IHighlightable {
public:
    std::string label;
    int team = 0;
    std::string Label() const override { return label; }
    Engine::SceneObject* Pivot() const override { return Owner(); }
    int Team() const override { return team; }
    bool IsOn() const override { return false; }
    void On(Engine::UI::Color) override {}
    void Off() override {}
};

class Teams : public Qorv::StaticBehaviour, public Qorv::ITeamManager {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::TeamManager; }
    // Team 1 is red and every other number blue, so labels for teams 1 and 0 can't pass with each
    // other's colour.
    Engine::UI::Color GetColor(int team) const override {
        return team == 1 ? Engine::UI::Color(1.0f, 0.0f, 0.0f, 1.0f) : Engine::UI::Color(0.0f, 0.0f, 1.0f, 1.0f);
    }
};

class NameLabel : public ShooterFixture {
protected:
    Qorv::UI::LoginContext* MakeLabel(const std::string& name, int team, bool alwaysShow) {
        // canvas is null until MakeRouter sets it, so the router and the team manager are made
        // with the first label and shared by later ones in the same test.
        if (!canvas) {
            MakeRouter();
            world->CreateObject("Teams")->AddComponent<Teams>();
        }
        auto* target = world->CreateObject("Unit")->AddComponent<Target>();
        target->label = name;
        target->team = team;
        auto* item = Make<Qorv::UI::LoginContext>("Label");
        item->label = Make<Engine::UI::Text>("Text", item->Owner());
        item->label.Get()->SetRichText(true);
        item->Initialize(MessageParameters(static_cast<Engine::Object*>(target), alwaysShow));
        return item;
    }
};

TEST_F(NameLabel, ShowsTheEscapedNameInItsTeamColour) {
    auto* red = MakeLabel("<b>Rex</b>", 1, true);
    auto* blue = MakeLabel("Ann", 0, true);
    EXPECT_EQ(red->label.Get()->GetText(), Engine::UI::EscapeRichText("<b>Rex</b>"));
    // Guards the line above: if EscapeRichText returned its input unchanged, both sides there
    // would match without any escaping.
    EXPECT_NE(red->label.Get()->GetText(), "<b>Rex</b>");
    EXPECT_EQ(red->label.Get()->GetColor(), Engine::UI::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(blue->label.Get()->GetColor(), Engine::UI::Color(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_TRUE(red->Owner()->ActiveSelf());
}

// The second hit falls three frames into the flash. Green is 0 in the team's red and 1 in white,
// so a value above 0.5 three frames later means more than halfway to white; 0.3 seconds on, the
// label is plain red again.
TEST_F(NameLabel, AHitFlashesWhiteAndBackAndAHitDuringTheFlashStartsNoSecond) {
    auto* item = MakeLabel("Rex", 1, true);
    Step();
    const Engine::UI::Color red(1.0f, 0.0f, 0.0f, 1.0f);
    Send(Message::Hit);
    EXPECT_TRUE(item->Flashing());
    Step(3);
    Send(Message::Hit);
    Step(3);
    const Engine::UI::Color midway = item->label.Get()->GetColor();
    EXPECT_GT(midway.g, 0.5f) << "towards white";
    Seconds(0.3);
    EXPECT_FALSE(item->Flashing());
    EXPECT_EQ(item->label.Get()->GetColor(), red);
    size_t starts = 0;
    // Each matching entry adds true, that is 1, so the sum is the number of flashes begun: two
    // hits, one start.
    for (const auto& entry : log.Entries()) starts += entry.text.find("start animation hit!") != std::string::npos;
    EXPECT_EQ(starts, 1u);
}

TEST_F(NameLabel, UnlessAlwaysShownItFollowsTheHighlight) {
    auto* item = MakeLabel("Rex", 1, false);
    auto* other = world->CreateObject("Other")->AddComponent<Target>();
    EXPECT_FALSE(item->Owner()->ActiveSelf());
    // The dynamic_cast crosses from the interface to the Engine::Object side of the same target,
    // so both messages carry the same pointer type. The label's own target shows it, another one
    // hides it.
    Send(Message::Highlighted, MessageParameters(dynamic_cast<Engine::Object*>(item->Highlightable())));
    EXPECT_TRUE(item->Owner()->ActiveSelf());
    Send(Message::Highlighted, MessageParameters(static_cast<Engine::Object*>(other)));
    EXPECT_FALSE(item->Owner()->ActiveSelf());
}

} // namespace
} // namespace QorvShooterTest
