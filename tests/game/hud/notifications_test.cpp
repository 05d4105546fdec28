#include "engine/core/engine_prefs.h"
#include "engine/core/json.h"
#include "game/hud/notifications/offline_notifications.h"
#include "platform/notifications/local_notifications.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using OfflineNotificationsTest = EngineTest;

TEST_F(OfflineNotificationsTest, TheRecordKeepsOnlyWhatTheDeviceStillHasScheduled) {
    LocalNotifications& device = LocalNotifications::Instance();
    const int pending = device.Schedule("default", "Farm", "", "", DateTime::Now().AddHours(2));
    const int shown = device.Schedule("default", "Repair", "", "", DateTime::Now().AddHours(1));
    EnginePrefs::SetString(OfflineNotificationDTO::Keyword,
                           fmt::format(R"({{"Notifications": [{{"NotificationId": "{}", "NotificationType": 5}},
                               {{"NotificationId": "{}", "NotificationType": 4}},
                               {{"NotificationId": "seven", "NotificationType": 0}}]}})",
                                       pending, shown));
    WallClock::Advance(90 * 60);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    device.Update();
    unsetenv("DBUS_SESSION_BUS_ADDRESS");

    OfflineNotificationDTO record;
    record.LoadNotifications();
    ASSERT_EQ(record.Notifications.size(), 1u);
    EXPECT_EQ(record.Notifications[0].NotificationType, OfflineNotificationTypes::FarmReady);
    EXPECT_EQ(EnginePrefs::GetString(OfflineNotificationDTO::Keyword), ToJson(record));

    // Replacing a kind cancels the one before.
    record.RemoveFromNotifications(OfflineNotificationTypes::FarmReady);
    EXPECT_EQ(device.Status(pending), LocalNotificationStatus::Unknown);
    EXPECT_TRUE(record.Notifications.empty());

    EnginePrefs::SetString(OfflineNotificationDTO::Keyword, "{ not a record");
    record.LoadNotifications();
    EXPECT_TRUE(record.Notifications.empty());
    log.TakeWarnings();
    log.TakeInfos();
}

TEST_F(OfflineNotificationsTest, TheDailyReminderIsForEightTomorrowEvening) {
    WallClock::UseVirtual(DateTime::Parse("2027-03-01 19:00:00"));
    EXPECT_EQ(DailyEntryOfflineNotification::GetTimeUntilNextDayEvening(), 25 * 3600);
    WallClock::UseVirtual(DateTime::Parse("2027-03-01 00:30:00"));
    EXPECT_EQ(DailyEntryOfflineNotification::GetTimeUntilNextDayEvening(), 43.5 * 3600);
}

}  // namespace
}  // namespace zarv
