/*
 * Checks how log text is wrapped in colour tags, then pins enum numbers and the behaviour of the
 * recording doubles. The colour tests open a LogCapture, call ColoredDebug and compare the
 * captured entries in order. The doubles are mostly called through their interfaces and then read
 * through their own records, so both the interface and the recording are covered.
 */
#include "core/types/AssetBundleType.h"
#include "core/types/Cheat.h"
#include "core/text/ColoredDebug.h"
#include "engine/Log.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "tests/core/Doubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Qorv;

namespace {

// A bare engine object with a name, used both as the context of a log line and as an asset to
// load.
class Named final : public Engine::Object {
public:
    // In the initializer the outer name is the member and the inner one the parameter, which is
    // moved from.
    explicit Named(std::string name) : name(std::move(name)) {}
    std::string Name() const override { return name; }

private:
    std::string name;
};

std::vector<std::string> Texts(const Engine::LogCapture& capture) {
    std::vector<std::string> texts;
    for (const auto& entry : capture.Entries()) texts.push_back(entry.text);
    return texts;
}

} // namespace

TEST(ColoredLogLine, BracketedPartsTable) {
    struct Case {
        std::string text;
        std::vector<std::string> colors;
        std::vector<std::string> lines;
    };
    // Each opening bracket takes the next colour, spare colours are ignored, and a bracket left
    // open colours the text up to the end. Parts counts the pieces between opening brackets, text
    // before the first included: "a [b] c [d]" has 3, so it needs 2 colours and one is too few.
    const std::vector<Case> cases = {
        {"Load [done] in [3] s", {"green", "yellow"},
         {"Load <color=green>done</color> in <color=yellow>3</color> s"}},
        {"[a]", {"red", "blue"}, {"<color=red>a</color>"}},
        {"plain", {}, {"plain"}},
        {"x [y", {"red"}, {"x <color=red>y</color>"}},
        {"[#1] hex", {"#FF0000"}, {"<color=#FF0000>#1</color> hex"}},
        // A stray "]" after the bracketed part is text of the line and stays.
        {"[a]b]c", {"red"}, {"<color=red>a</color>b]c"}},
        // Too few colours: the counts, then the whole line in the first colour (or plain).
        {"a [b] c [d]", {"red"}, {"Parts: 3; Colors: 1", "<color=red>a [b] c [d]</color>"}},
        {"x [y]", {}, {"Parts: 2; Colors: 0", "x [y]"}},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the lines of earlier cases out of the comparison.
        Engine::LogCapture capture;
        ColoredDebug::Log(c.text, nullptr, c.colors);
        EXPECT_EQ(Texts(capture), c.lines) << c.text;
        // The line that reports too few colours is logged as Info too, not as a warning.
        EXPECT_EQ(capture.Count(Engine::LogLevel::Info), c.lines.size()) << c.text;
    }
}

TEST(ColoredLogLine, OneColourWrapsTheWholeMessageAndKeepsTheContext) {
    const Named context("Saver");
    Engine::LogCapture capture;
    ColoredDebug::Log("Saved", &context, RichColor::Magenta);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].text, "<color=magenta>Saved</color>");
    // The entry holds the context's name as text.
    EXPECT_EQ(capture.Entries()[0].context, "Saver");
    EXPECT_EQ(capture.Entries()[0].level, Engine::LogLevel::Info);
}

TEST(NeighbourContracts, EnumNumbersAndNames) {
    using Engine::EnumNames;
    // A value added or moved in the middle of an enum shifts the numbers after it. Ten names with
    // the last at 9, and eight with the last at 7, also fit numbering from 0 without gaps.
    EXPECT_EQ(EnumNames<AssetBundleType>::Count(), 10u);
    EXPECT_EQ(static_cast<int>(AssetBundleType::Effects), 2);
    EXPECT_EQ(static_cast<int>(AssetBundleType::WeaponsTextures), 9);
    EXPECT_EQ(ToString(AssetBundleType::SkinsUnits), "SkinsUnits");
    EXPECT_EQ(EnumNames<Cheat>::Count(), 8u);
    EXPECT_EQ(static_cast<int>(Cheat::Credits), 2);
    EXPECT_EQ(static_cast<int>(Cheat::Slomo), 7);
    EXPECT_EQ(EnumNames<Cheat>::Parse("Expa"), Cheat::Expa);
}

TEST(NeighbourContracts, DoublesRecordAndAreTrackedThroughTheirInterfaces) {
    auto sounds = std::make_unique<Testing::RecordingSounds>();
    // The Ref is made from the interface pointer, so it must follow the object's life through that
    // type as well.
    Engine::Ref<ISounds> soundsRef(sounds.get());
    soundsRef->Play(12, {});
    soundsRef->Play(1, {true, glm::vec3(1.0f, 2.0f, 3.0f)});
    EXPECT_EQ(sounds->Ids(), (std::vector<int>{12, 1}));
    // The second call's first parameter is the flag; the position comes after it.
    EXPECT_TRUE(ExtensionMethods::Get<bool>(sounds->calls[1].parameters, 0));
    sounds.reset();
    EXPECT_FALSE(soundsRef); // a destroyed service reads as absent

    Testing::RecordingADS ads;
    // Availability and showing are separate in this double: ShowAds still keeps the callback when
    // no ad is available, and it waits until Finish runs it.
    ads.available = false;
    EXPECT_FALSE(static_cast<IADS&>(ads).AdAvailable("reward"));
    std::vector<bool> outcomes;
    static_cast<IADS&>(ads).ShowAds("reward", [&](bool watched) { outcomes.push_back(watched); });
    EXPECT_EQ(ads.Pending(), 1u);
    EXPECT_TRUE(ads.Finish(true));
    EXPECT_FALSE(ads.Finish(true)); // the callback runs once
    EXPECT_EQ(outcomes, (std::vector<bool>{true}));

    Testing::RecordingAnalitycs analytics;
    static_cast<IAnalitycs&>(analytics).SendEvent("ship_unlock", {{"ship_id", "ships.1"}, {"ship_rank", int64_t{3}}});
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "ship_unlock");
    // The rank went in as a 64-bit integer. The fallback of 0 differs from 3, so a value of
    // another kind would fail the check.
    EXPECT_EQ(analytics.events[0].parameters.Find("ship_rank")->LongOr(0), 3);

    Testing::RecordingResourcesLoader loader;
    Named picture("picture");
    // The double holds a plain pointer, so picture has to live as long as assets are loaded from
    // it.
    loader.assets["ui/icon"] = &picture;
    IResourcesLoader& asLoader = loader;
    EXPECT_EQ(asLoader.Load<Named>("ui/icon"), &picture);
    EXPECT_EQ(asLoader.Load<Testing::RecordingADS>("ui/icon"), nullptr); // another type
    EXPECT_EQ(asLoader.Load<Named>("ui/missing"), nullptr);
    // Requests are recorded whether or not they succeed: one hit, one wrong type and one unknown
    // path make 3.
    EXPECT_EQ(loader.requests.size(), 3u);

    Testing::RecordingEffects effects;
    static_cast<IEffects&>(effects).Play(3, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    static_cast<IEffects&>(effects).PutIntoPool(3, nullptr);
    EXPECT_EQ(effects.Ids(), (std::vector<int>{3}));
    // Returning a null object must leave no entry in the pool's record.
    EXPECT_TRUE(effects.pooled.empty());

    Testing::RecordingCursorController cursor;
    static_cast<ICursorController&>(cursor).EnableCursor(false);
    EXPECT_EQ(cursor.calls, (std::vector<bool>{false}));

    Testing::RecordingDevelopmentInfo info;
    EXPECT_EQ(static_cast<IDevelopmentInfo&>(info).Version(), "0.01.00221");
    Testing::RecordingMainCamera camera;
    EXPECT_EQ(static_cast<IMainCamera&>(camera).Camera(), nullptr);
    Testing::RecordingVibrationSystem vibration;
    // The cast goes sideways from the engine base to the interface, which works only if the double
    // derives from both.
    EXPECT_NE(dynamic_cast<IVibrationSystem*>(static_cast<Engine::Object*>(&vibration)), nullptr);
}
