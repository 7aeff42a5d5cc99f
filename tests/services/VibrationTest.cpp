/*
 * Checks that the vibration service hands durations and patterns to its vibrator unchanged, and
 * stays silent without one. The recording vibrator turns each call into a line of text, so order
 * and arguments are compared in one list.
 */
#include "tests/core/CoreFixture.h"

#include "core/contracts/IVibrationSystem.h"
#include "core/components/SceneBehaviourBase.h"
#include "services/vibration/IVibrator.h"
#include "services/vibration/VibrationSystem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace Qorv;

namespace {

class RecordingVibrator : public IVibrator {
public:
    std::vector<std::string> calls;

    void Vibrate(int64_t milliseconds) override { calls.push_back("vibrate " + std::to_string(milliseconds)); }
    void Vibrate(const std::vector<int64_t>& pattern, int32_t repeat) override {
        std::string call = "vibrate [";
        // The space goes before each number but the first, so an empty pattern is written as "[]".
        for (size_t i = 0; i < pattern.size(); ++i) call += (i ? " " : "") + std::to_string(pattern[i]);
        calls.push_back(call + "] " + std::to_string(repeat));
    }
};

using Vibration = QorvTest::CoreFixture;

} // namespace

TEST_F(Vibration, EachDurationAndPatternReachesTheVibratorAsGiven) {
    auto* service = Create<VibrationSystem>("Vibration");
    auto vibrator = std::make_shared<RecordingVibrator>();
    service->SetVibrator(vibrator);
    // Callers hold the service through the cached getter.
    auto* caller = world.CreateObject("Caller")->AddComponent<SceneBehaviourBase>();
    IVibrationSystem* vibration = caller->VibrationSystem();
    // Both pointers must be the same service, or the calls made through the interface below would
    // miss the vibrator set above.
    ASSERT_EQ(vibration, static_cast<IVibrationSystem*>(service));

    // A duration of zero is passed on like the others, not dropped.
    for (const int64_t milliseconds : {int64_t{0}, int64_t{45}, int64_t{700}, int64_t{1000}}) vibration->Vibrate(milliseconds);
    service->Vibrate({0, 100, 50, 100}, -1);
    // An empty pattern reaches the vibrator as well; the service does not filter it.
    service->Vibrate({}, 0);
    const std::vector<std::string> expected = {"vibrate 0",    "vibrate 45",   "vibrate 700",
                                               "vibrate 1000", "vibrate [0 100 50 100] -1", "vibrate [] 0"};
    EXPECT_EQ(vibrator->calls, expected);
}

TEST_F(Vibration, WithoutAVibratorNothingHappensAndNothingIsLogged) {
    auto* service = Create<VibrationSystem>("Vibration");
    EXPECT_EQ(service->Vibrator(), nullptr) << "only an Android device has one";
    service->Vibrate(int64_t{45});
    service->Vibrate({100, 200}, 1);
    Step();
    EXPECT_TRUE(log.Entries().empty());
}
