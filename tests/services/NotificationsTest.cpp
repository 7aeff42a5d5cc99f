/*
 * Checks that the notification service clears old notifications and schedules its start list when
 * it starts, and that single records reach it through the registry. The service passes its work to
 * a platform logic object, here replaced by one that writes calls into a journal. The logic must
 * be set before the first Step, since starting already uses it.
 */
#include "tests/core/CoreFixture.h"

#include "core/registry/ExtensionsBase.h"
#include "engine/Fields.h"
#include "engine/Json.h"
#include "services/notifications/AndroidNotificationSystem.h"
#include "services/notifications/INotificationLogic.h"
#include "services/notifications/INotifications.h"
#include "services/notifications/Notification.h"
#include "services/notifications/NotificationSystem.h"

#include <memory>
#include <string>
#include <vector>

using namespace Qorv;
using Engine::LogLevel;

namespace {

/// A platform logic that writes every call into a journal.
class RecordingLogic : public NOTIFICATIONS::INotificationLogic {
public:
    std::vector<std::string> calls;

    void Start() override { calls.push_back("Start"); }
    // Asks the registry at the moment of the call, so the journal shows whether the service had
    // already been unregistered.
    void Destroy() override {
        calls.push_back(std::string("Destroy, registered: ") +
                        (ExtensionsBase::Exists(StaticType::NotificationsEngine) ? "yes" : "no"));
    }
    void UnShedule() override { calls.push_back("UnShedule all"); }
    void UnShedule(int notificationId) override { calls.push_back("UnShedule " + std::to_string(notificationId)); }
    void Shedule(std::string_view channelId, std::string_view title, std::string_view text, int minutes) override {
        calls.push_back("Shedule " + std::string(channelId) + " '" + std::string(title) + "' '" + std::string(text) +
                        "' " + std::to_string(minutes));
    }
};

// Two start notifications as a scene file sets them; the first leaves minutes out.
constexpr const char* StartNotifications = R"({"startNotifications": [
    {"title": "nDailyTitle", "text": "nDailyText", "channelId": "daily"},
    {"title": "nBoxTitle", "text": "nBoxText", "minutes": 180, "channelId": "boxes"}]})";

class Notifications : public QorvTest::CoreFixture {
protected:
    /// A service of type T read from the designer text, with the recording logic put in place of
    /// the platform's before it starts.
    template <class T>
    T* CreateService(const char* fields = StartNotifications) {
        // Creating the component does not start it; that happens in Step. Fields and logic can
        // therefore still be set here.
        T* service = Create<T>("Notifications");
        const auto parsed = Engine::Json::Parse(fields);
        EXPECT_TRUE(parsed && parsed->AsDict());
        EXPECT_EQ(Engine::ReadFields(*service, *parsed->AsDict()), 0u);
        service->SetLogic(logic);
        return service;
    }

    std::shared_ptr<RecordingLogic> logic = std::make_shared<RecordingLogic>();
};

} // namespace

// Clearing has to come before scheduling, or it would remove the new notifications too. The first
// record leaves minutes out and gets the default of 1.
TEST_F(Notifications, StartClearsEarlierNotificationsThenSchedulesTheStartOnesInOrder) {
    CreateService<NotificationSystem>();
    EXPECT_TRUE(logic->calls.empty()) << "nothing before the start";
    Step();
    const std::vector<std::string> expected = {
        "Start",
        "UnShedule all",
        "Shedule daily 'nDailyTitle' 'nDailyText' 1",
        "Shedule boxes 'nBoxTitle' 'nBoxText' 180",
    };
    EXPECT_EQ(logic->calls, expected);
    // Each scheduling is logged at error level even when it succeeds, so error counts in these
    // tests include it.
    EXPECT_TRUE(log.Contains("Shedule notification! daily", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Shedule notification! boxes", LogLevel::Error));
    Step(3);
    EXPECT_EQ(logic->calls.size(), expected.size()) << "once a run";
}

TEST_F(Notifications, TheAndroidServiceNeitherClearsNorSchedulesAtStart) {
    auto* service = CreateService<AndroidNotificationSystem>();
    Step();
    EXPECT_TRUE(logic->calls.empty());
    EXPECT_FALSE(log.Contains("Shedule notification!"));
    // Scheduling itself is the base service's.
    service->Shedule("daily", "nTitle", "nText", 5);
    EXPECT_EQ(logic->calls, std::vector<std::string>{"Shedule daily 'nTitle' 'nText' 5"});
}

// The logic is null here, so starting, scheduling and destruction each have to cope without it.
TEST_F(Notifications, WithoutAPlatformLogicSchedulingOnlyLogs) {
    auto* service = Create<NotificationSystem>("Notifications");
    EXPECT_EQ(service->Logic(), nullptr) << "a desktop has no platform logic";
    service->startNotifications.resize(1);
    service->startNotifications[0].channelId = "daily";
    Step();
    EXPECT_TRUE(log.Contains("Shedule notification! daily", LogLevel::Error));
    log.Clear();
    world.Destroy(service->Owner());
    Step();
    // The log was cleared after the start, so this covers the destruction alone.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// The record looks the service up on each call: the first finds none and only warns, and the same
// record works once a service exists.
TEST_F(Notifications, ARecordGoesThroughTheRegisteredService) {
    Notification record;
    record.channelId = "daily";
    record.title = "nTitle";
    record.text = "nText";
    record.Shedule();
    EXPECT_TRUE(log.Contains("Notifications service is not registered", LogLevel::Warning));

    auto* service = CreateService<NotificationSystem>(R"({})");
    ASSERT_EQ(ExtensionsBase::Instance<INotifications>(StaticType::NotificationsEngine),
              static_cast<INotifications*>(service));
    record.Shedule();
    // No Step has run, so the journal has no "Start": a service can be reached from its creation
    // on.
    EXPECT_EQ(logic->calls, std::vector<std::string>{"Shedule daily 'nTitle' 'nText' 1"});
}

// Unregistering first means nobody can fetch the service from the registry while its logic is
// being destroyed. The empty field text leaves no start notifications, so no scheduling lines
// appear.
TEST_F(Notifications, DestructionUnregistersFirstThenDestroysTheLogic) {
    auto* service = CreateService<NotificationSystem>(R"({})");
    Step();
    world.Destroy(service->Owner());
    Step();
    EXPECT_EQ(logic->calls, (std::vector<std::string>{"Start", "UnShedule all", "Destroy, registered: no"}));
}
