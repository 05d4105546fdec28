/*
 * Checks offline reminders from the schedulers in the scene down to the device's own list. A
 * scheduler has its reminder scheduled with LocalNotifications, and the id that comes back is kept
 * with its kind in a record stored as JSON in EnginePrefs. The record and the device must agree,
 * so the tests look at both after loading, replacing and cancelling. Time comes from WallClock,
 * which the tests set or advance instead of waiting. The scheduler tests need the remote flag for
 * offline notifications merged before the controller is spawned.
 */
#include <algorithm>

#include "engine/core/engine_prefs.h"
#include "engine/core/json.h"
#include "game/economy/economy_test.h"
#include "game/hud/notifications/offline_notifications.h"
#include "platform/notifications/local_notifications.h"
#include "support/engine_test.h"
#include "support/notification_server.h"

namespace zarv {
namespace {

using OfflineNotificationsTest = EngineTest;

TEST_F(OfflineNotificationsTest, TheRecordKeepsOnlyWhatTheDeviceStillHasScheduled) {
    LocalNotifications& device = LocalNotifications::Instance();
    // The two due times lie on either side of the 90 minutes that the clock advances below: this
    // one then has 30 minutes left, and the other is 30 minutes past.
    const int pending = device.Schedule("default", "Farm", "", "", DateTime::Now().AddHours(2));
    const int shown = device.Schedule("default", "Repair", "", "", DateTime::Now().AddHours(1));
    // The entries cover a kind given by name, a kind given by number and an id that is no number.
    // Doubled braces are fmt's way to write single ones.
    EnginePrefs::SetString(
        OfflineNotificationDTO::Keyword,
        fmt::format(R"({{"Notifications": [{{"NotificationId": "{}", "NotificationType": "FarmReady"}},
                               {{"NotificationId": "{}", "NotificationType": 4}},
                               {{"NotificationId": "seven", "NotificationType": 0}}]}})",
                    pending, shown));
    WallClock::Advance(90 * 60);
    // With no bus at this address, the update cannot reach the notification service of the desktop
    // that runs the test. The variable is set for this one call and removed again.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    device.Update();
    unsetenv("DBUS_SESSION_BUS_ADDRESS");

    OfflineNotificationDTO record;
    record.LoadNotifications();
    // The entry already shown and the one with the unreadable id are dropped, which leaves the
    // farm's.
    ASSERT_EQ(record.Notifications.size(), 1u);
    EXPECT_EQ(record.Notifications[0].NotificationType, OfflineNotificationTypes::FarmReady);
    // Older versions named the kinds; they are kept as their numbers.
    EXPECT_EQ(EnginePrefs::GetString(OfflineNotificationDTO::Keyword),
              fmt::format(R"({{"Notifications":[{{"NotificationId":"{}","NotificationType":5}}]}})", pending));

    // Replacing a kind cancels the one before.
    record.RemoveFromNotifications(OfflineNotificationTypes::FarmReady);
    EXPECT_EQ(device.Status(pending), LocalNotificationStatus::Unknown);
    EXPECT_TRUE(record.Notifications.empty());
    // Adding writes the record to the prefs at once, with no separate save. The kind is stored as
    // its number, 3 for DailyEntry.
    record.AddToNotifications("9", OfflineNotificationTypes::DailyEntry);
    EXPECT_EQ(EnginePrefs::GetString(OfflineNotificationDTO::Keyword),
              R"({"Notifications":[{"NotificationId":"9","NotificationType":3}]})");

    // Text that is not JSON must empty the record rather than leave the entry added above in
    // memory.
    EnginePrefs::SetString(OfflineNotificationDTO::Keyword, "{ not a record");
    record.LoadNotifications();
    EXPECT_TRUE(record.Notifications.empty());
    log.TakeWarnings();
    log.TakeInfos();
}

TEST_F(OfflineNotificationsTest, TheDailyReminderIsForEightTomorrowEvening) {
    WallClock::UseVirtual(DateTime::Parse("2027-03-01 19:00:00"));
    // From 19:00 to 20:00 on the next day is 24 + 1 hours. The evening of the same day, one hour
    // away, is passed over.
    EXPECT_EQ(DailyEntryOfflineNotification::GetTimeUntilNextDayEvening(), 25 * 3600);
    WallClock::UseVirtual(DateTime::Parse("2027-03-01 00:30:00"));
    // Just after midnight the same rule holds: 19.5 hours to this day's evening and 24 more make
    // 43.5.
    EXPECT_EQ(DailyEntryOfflineNotification::GetTimeUntilNextDayEvening(), 43.5 * 3600);
}

/// The schedulers under their controller, on the shipped economy at a level of the test's own.
class OfflineSchedulersTest : public EconomyTest {
protected:
    /// Level counted from 0.
    void StartAt(int level) {
        // The flag has to be in place before the controller spawns, and the level is set before
        // the economy starts on it.
        remote->Merge(R"({"offline_notification_enabled": true})", "test");
        Get<RDataExperience>().SetLevel(std::make_shared<LevelData>(LevelData{.level = level}));
        StartEconomy();
        controller =
            Spawn(
                R"({"name": "Notifications", "components": {"OfflinePushNotificationController": {"manager": "Manager"}},
            "children": [{"name": "Manager", "components": {"OfflineNotificationManager": {}}, "children": [
                {"name": "Offer", "components": {"OfferOfflineNotification": {
                    "offlineNotificationType": "OfferStarted", "title": "A new offer", "desc": "In the shop.", "icon": "x"}}}]}]})")
                .Require<OfflinePushNotificationController>();
    }

    // Lists the kinds in the controller's record, in its order. It does not ask the device, so
    // tests that care about the device check Status by id as well.
    std::vector<OfflineNotificationTypes> Scheduled() const {
        std::vector<OfflineNotificationTypes> types;
        for (const auto& entry : controller->NotificationDataRecord().Notifications)
            types.push_back(entry.NotificationType);
        return types;
    }

    Ref<OfflinePushNotificationController> controller;
};

TEST_F(OfflineSchedulersTest, TheNextOfferIsAnnouncedFromLevelFiveOnceTheDealsCanSayWhen) {
    // Empty at first, meaning that the time of the next offer is not known yet. The lambda reads
    // it by reference, so a later assignment changes what the scheduler hears.
    std::optional<double> untilNext;
    *OfferOfflineNotification::timeUntilNextOffer = [&untilNext] { return untilNext; };
    // Level 4 counted from 0 is the fifth level, the first at which an offer may be announced.
    StartAt(4);
    Frames(3);
    EXPECT_TRUE(Scheduled().empty());
    // No event is sent when the time becomes known. The scheduler has to notice it by itself
    // within the next two frames.
    untilNext = 3600;
    Frames(2);
    EXPECT_EQ(Scheduled(), std::vector{OfflineNotificationTypes::OfferStarted});
    // The record keeps ids as text, while the device takes them as integers.
    const int id = std::stoi(controller->NotificationDataRecord().Notifications[0].NotificationId);
    EXPECT_EQ(LocalNotifications::Instance().Status(id), LocalNotificationStatus::Scheduled);
}

TEST_F(OfflineSchedulersTest, NoOfferIsAnnouncedBelowLevelFive) {
    *OfferOfflineNotification::timeUntilNextOffer = [] { return std::optional(3600.0); };
    // One level short, this is the fourth level. The time is known from the start, so the level
    // alone holds the offer back.
    StartAt(3);
    Frames(3);
    EXPECT_TRUE(Scheduled().empty());
}

// The words of each kind come from the texts asset, one variant of four drawn a run; an entry short of texts or of
// its icon leaves the scheduler the words it was given in the scene.
TEST_F(OfflineSchedulersTest, AKindShortOfTextsOrOfAnIconKeepsTheSchedulersOwnWords) {
    NotificationServer server;
    remote->Merge(R"({"offline_notification_enabled": true})", "test");
    StartEconomy();
    // All three schedulers are of the same class with the same timeout and differ in their kind.
    // The first kind has four equal variants, so the result does not depend on the draw. The
    // second has three titles where four are needed, and the third has four but no icon.
    Spawn(R"({"name": "Notifications", "components": {"OfflinePushNotificationController": {"manager": "Manager"}},
        "children": [{"name": "Manager", "components": {"OfflineNotificationManager": {"notificationData": {"notifications": [
            {"offlineNotificationType": "DailyTimeOut", "title": ["Drawn", "Drawn", "Drawn", "Drawn"],
             "desc": ["d", "d", "d", "d"], "icon": ["i"]},
            {"offlineNotificationType": "OfferStarted", "title": ["Short", "Short", "Short"],
             "desc": ["d", "d", "d"], "icon": ["i"]},
            {"offlineNotificationType": "EventStarted", "title": ["Bare", "Bare", "Bare", "Bare"],
             "desc": ["d", "d", "d", "d"], "icon": []}]}}},
          "children": [
            {"components": {"DailyTimeoutOfflineNotification": {"offlineNotificationType": "DailyTimeOut",
                "timeoutSeconds": 60, "title": "Own daily", "desc": "x", "icon": "x"}}},
            {"components": {"DailyTimeoutOfflineNotification": {"offlineNotificationType": "OfferStarted",
                "timeoutSeconds": 60, "title": "Own offer", "desc": "x", "icon": "x"}}},
            {"components": {"DailyTimeoutOfflineNotification": {"offlineNotificationType": "EventStarted",
                "timeoutSeconds": 60, "title": "Own event", "desc": "x", "icon": "x"}}}]}]})");
    Frames(2);
    // One second past the timeout of 60, so that all three are due in the same update.
    WallClock::Advance(61);
    LocalNotifications::Instance().Update();

    std::vector<std::string> titles;
    for (const auto& shown : server.TakeShown()) titles.push_back(shown.title);
    // Sorted because the order in which the three arrive is not under test.
    std::ranges::sort(titles);
    EXPECT_EQ(titles, (std::vector<std::string>{"Drawn", "Own event", "Own offer"}));
}

// A repair under way is announced through the manager by its kind, and taken back the same way when it ends early.
TEST_F(OfflineSchedulersTest, TheRepairsReminderIsScheduledAndTakenBackByItsKind) {
    StartEconomy();
    remote->Merge(R"({"offline_notification_enabled": true})", "test");
    controller =
        Spawn(R"({"name": "Notifications", "components": {"OfflinePushNotificationController": {"manager": "Manager"}},
        "children": [{"name": "Manager", "components": {"OfflineNotificationManager": {}}, "children": [
            {"name": "Repair", "components": {"SubmarineOfflineNotification": {
                "offlineNotificationType": "SubmarineCompleted", "title": "Repair done", "desc": "Come and see!",
                "icon": "x"}}}]}]})")
            .Require<OfflinePushNotificationController>();
    Frames(2);
    const Ref<IOfflineNotificationManager> manager = *IOfflineNotificationManager::current;
    ASSERT_TRUE(manager);
    manager->SetNotification(OfflineNotificationTypes::SubmarineCompleted, 600);
    // Must be ignored without an entry in the record, as the next check shows by finding the
    // repair alone.
    manager->SetNotification(OfflineNotificationTypes::FarmReady, 600);  // a kind with no scheduler here
    ASSERT_EQ(Scheduled(), std::vector{OfflineNotificationTypes::SubmarineCompleted});
    const int id = std::stoi(controller->NotificationDataRecord().Notifications[0].NotificationId);
    EXPECT_EQ(LocalNotifications::Instance().Status(id), LocalNotificationStatus::Scheduled);

    manager->ResetNotification(OfflineNotificationTypes::SubmarineCompleted);
    EXPECT_TRUE(Scheduled().empty());
    // Clearing the record is not enough: the device must have let go of the same id too, or the
    // reminder would still appear.
    EXPECT_NE(LocalNotifications::Instance().Status(id), LocalNotificationStatus::Scheduled);
}

}  // namespace
}  // namespace zarv
