#include "engine/ui/HeadlessInput.h"
#include "engine/ui/Input.h"
#include "tests/engine/ui/UiFixture.h"

namespace UiTest {

class Buttons : public UiFixture {};

// What "Fire" and "Horizontal" read in each frame: went down, held, went up, axis, typed text.
TEST_F(Buttons, NamedButtonsAndAxesReadTheFrameAfterTheyWereSet) {
    HeadlessInput& in = Input::Headless();
    std::vector<std::string> seen;
    auto* probe = AddProbe(world.CreateObject("Reader"));
    probe->onFrame = [&](EngineTest::Probe&) {
        std::string s;
        s += Input::GetButtonDown("Fire") ? "D" : "-";
        s += Input::GetButton("Fire") ? "H" : "-";
        s += Input::GetButtonUp("Fire") ? "U" : "-";
        s += Input::GetAxis("Horizontal") > 0.0f ? ">" : ".";
        s += std::string(Input::Current().TypedText());
        seen.push_back(s);
    };
    Step(); // started
    seen.clear();
    Step();
    in.Press("Fire");
    in.SetAxis("Horizontal", 1.0f);
    in.Type("ab");
    Step();
    Step();
    in.Release("Fire");
    in.SetAxis("Horizontal", 0.0f);
    Step();
    Step();
    // Pressed and released between two frames: down in one, up in the next.
    in.Press("Fire");
    in.Release("Fire");
    Step();
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"---.", "DH->ab", "-H->", "--U.", "---.", "DH-.", "--U."}));
}

} // namespace UiTest
