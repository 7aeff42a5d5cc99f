// The development-information service: its version and platform answers, the overlay's frame
// rate on a fixed clock, the function keys that choose the overlay's figures, and the objects
// that switch themselves off on other platforms.

#include "tests/devtools/ConsoleFixture.h"

#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/registry/ExtensionsBase.h"
#include "devtools/info/DevelopmentInfo.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DevtoolsTest {

using Qorv::DevelopmentInfo;
using Qorv::DevelopmentInfoType;

namespace {

// Builds one information object with three text children from JSON, steps the world on a fixed
// clock and compares the texts, the list of chosen figures and the overlay lines with exact
// values. The refs in the JSON are the ids of the children, which is how the component finds the
// texts it fills. MakeInfo has to run before TextOf, because it stores the root that TextOf
// searches. The last test uses the same world to check objects that stay active or not depending
// on the kind of platform.
constexpr const char* kInfo = R"({"name": "Info", "components": [{"type": "DevelopmentInfo", "version": "1.2.3",
    "textFPS": {"ref": 2}, "textVersion": {"ref": 3}, "textCPU": {"ref": 4}},
    {"type": "RectTransform"}],
    "children": [
        {"id": 2, "name": "Fps", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"id": 3, "name": "Version", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"id": 4, "name": "Cpu", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";

} // namespace

class DevelopmentInfoTest : public DevtoolsFixture {
protected:
    // Returns null when the object cannot be built or has no such component, so the tests assert
    // the result before using it.
    DevelopmentInfo* MakeInfo() {
        Engine::SceneObject* object = Build(kInfo);
        root = object;
        return object ? object->GetComponent<DevelopmentInfo>() : nullptr;
    }
    // Needs a non-null root. The "?" stands for a missing child or a child without a Text, which
    // keeps it apart from a text that exists but is still empty.
    std::string TextOf(const char* child) {
        for (Engine::SceneObject* c : root->Children())
            if (c->Name() == child)
                if (auto* text = c->GetComponent<Engine::UI::Text>()) return text->GetText();
        return "?";
    }
    Engine::SceneObject* root = nullptr;
};

TEST_F(DevelopmentInfoTest, AnswersTheVersionAndThePlatformAndFillsItsTexts) {
    DevelopmentInfo* info = MakeInfo();
    ASSERT_NE(info, nullptr);
    Step();
    auto* found = Qorv::ExtensionsBase::Instance<Qorv::IDevelopmentInfo>(Qorv::StaticType::DevelopmentInfo);
    // The lookup returns the interface, whose address inside the object may differ from the
    // object's own, so the cast comes before the comparison.
    ASSERT_EQ(found, static_cast<Qorv::IDevelopmentInfo*>(info));
    EXPECT_EQ(found->Version(), "1.2.3");
    EXPECT_EQ(found->Platform(), "Linux");
    EXPECT_EQ(found->PlatformType(), Qorv::PlatformType::Standalone);
    EXPECT_EQ(TextOf("Version"), "1.2.3");
    // "<model> x<count> <clock>GHz": the count is the machine's.
    EXPECT_NE(TextOf("Cpu").find(" x"), std::string::npos);
}

TEST_F(DevelopmentInfoTest, TheFrameRateIsShownEveryTwentiethFrameWithTwoDecimals) {
    DevelopmentInfo* info = MakeInfo();
    ASSERT_NE(info, nullptr);
    Step(19);
    // After 19 frames the text has not been written yet; the twentieth frame writes it for the
    // first time.
    EXPECT_EQ(TextOf("Fps"), "");
    Step();
    EXPECT_EQ(info->FramesAll(), 20);
    EXPECT_EQ(TextOf("Fps"), "60.00");
    // A slower second: frames of 1/30 s.
    for (int i = 0; i < 40; ++i) world.Step(1.0 / 30.0);
    // The count goes from 20 to 60, so the text is rewritten at frames 40 and 60. The last rewrite
    // covers only slow frames, and no 60 Hz frame is left to raise the figure.
    EXPECT_EQ(TextOf("Fps"), "30.00");
}

TEST_F(DevelopmentInfoTest, FunctionKeysToggleTheOverlaysFigures) {
    DevelopmentInfo* info = MakeInfo();
    ASSERT_NE(info, nullptr);
    const std::vector<DevelopmentInfoType> start = info->Infos();
    auto press = [&](Qorv::ButtonKey key, Qorv::ButtonMode mode = Qorv::ButtonMode::Down) {
        // Hands the message straight to the component, so this part runs the same with or without
        // the development flag.
        info->Reaction(Qorv::Message::Button, {key, mode});
    };
    press(Qorv::ButtonKey::F9);
    press(Qorv::ButtonKey::F9);
    // Two presses of F9 cancel out. The comparison covers the order too, with FPS in last place.
    EXPECT_EQ(info->Infos(), (std::vector<DevelopmentInfoType>{DevelopmentInfoType::Version, DevelopmentInfoType::Ping,
                                                               DevelopmentInfoType::CPUInfo, DevelopmentInfoType::GPUInfo,
                                                               DevelopmentInfoType::FPS}));
    press(Qorv::ButtonKey::F8);
    press(Qorv::ButtonKey::F11, Qorv::ButtonMode::Up);
    press(Qorv::ButtonKey::F1);
    // Only F8 counts here: it removes Version, which leaves Ping in front. A key going up and a
    // key without a figure change nothing, so five figures become four.
    EXPECT_EQ(info->Infos().size(), start.size() - 1);
    EXPECT_EQ(info->Infos().front(), DevelopmentInfoType::Ping);
    // Twenty more frames guarantee a rewrite of the rate before the lines are read.
    Step(20);
    const std::vector<std::string> lines = info->OverlayLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "FPS 60.00");
#if defined(QORV_DEVELOPMENT_BUILD)
    // In a development build the keyboard's function keys do the same.
    Key(Engine::Platform::KeyCode::F9);
    // FPS was still chosen after the presses above, so this single press removes it and three
    // figures remain. Letting the key go does not bring it back.
    EXPECT_EQ(info->Infos(), (std::vector<DevelopmentInfoType>{DevelopmentInfoType::Ping, DevelopmentInfoType::CPUInfo,
                                                               DevelopmentInfoType::GPUInfo}));
#endif
}

TEST_F(DevelopmentInfoTest, ObjectsForOtherPlatformsSwitchThemselvesOff) {
    // Set before the objects are built and stepped, so they see this platform from their first
    // frame.
    platform.kind = Engine::Platform::PlatformKind::Mobile;
    ASSERT_NE(MakeInfo(), nullptr);
    Engine::SceneObject* desktopOnly =
        Build(R"({"name": "DesktopOnly", "components": [{"type": "PlatformEnabler", "platforms": [1]}]})");
    Engine::SceneObject* phones =
        Build(R"({"name": "Phones", "components": [{"type": "PlatformEnabler", "platforms": [1, 3]}]})");
    ASSERT_NE(desktopOnly, nullptr);
    ASSERT_NE(phones, nullptr);
    Step();
    // The two lists differ by one extra entry, and that one match is enough to keep the second
    // object active.
    EXPECT_FALSE(desktopOnly->ActiveSelf());
    EXPECT_TRUE(phones->ActiveSelf());
}

} // namespace DevtoolsTest
