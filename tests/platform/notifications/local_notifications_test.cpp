#include "platform/notifications/local_notifications.h"
#include "support/engine_test.h"
#include "support/notification_server.h"

namespace zarv {
namespace {

class LocalNotificationsTest : public EngineTest {
protected:
    static int Schedule(const std::string& title, double seconds) {
        return LocalNotifications::Instance().Schedule("default", title, "body", "icon",
                                                       DateTime::Now().AddSeconds(seconds));
    }
    static void Update() { LocalNotifications::Instance().Update(); }
    // TakeShown also empties the server's list, so each call covers what was shown since the one
    // before.
    static std::vector<std::string> Titles(NotificationServer& server) {
        std::vector<std::string> titles;
        for (const auto& shown : server.TakeShown()) titles.push_back(shown.title);
        return titles;
    }
};

TEST_F(LocalNotificationsTest, ADueOneIsShownOnceByTheDesktopWhileTheGameRuns) {
    NotificationServer server;
    const int early = Schedule("Farm full", 60);
    const int cancelled = Schedule("Never", 30);
    Schedule("Later", 3600);
    LocalNotifications::Instance().Cancel(cancelled);
    Update();
    EXPECT_TRUE(server.TakeShown().empty());
    // 61 seconds passes both the cancelled one at 30 and the early one at 60, but not the one at
    // 3600.
    WallClock::Advance(61);
    Update();
    Update();
    EXPECT_EQ(Titles(server), std::vector<std::string>{"Farm full"});
    EXPECT_EQ(LocalNotifications::Instance().Status(early), LocalNotificationStatus::Delivered);
    EXPECT_EQ(LocalNotifications::Instance().Status(cancelled), LocalNotificationStatus::Unknown);
}

TEST_F(LocalNotificationsTest, WhatFellDueWhileClosedIsShownOnceAtTheNextStart) {
    NotificationServer server;
    const int id = Schedule("Repair done", 3600);
    // Restart carries the virtual time over, so the notification falls due through the Advance
    // that follows, with no Update in between.
    Restart();
    WallClock::Advance(7200);
    // The first look of the new run shows it.
    Update();
    EXPECT_EQ(Titles(server), std::vector<std::string>{"Repair done"});
    Restart();
    Update();
    EXPECT_TRUE(server.TakeShown().empty());
    EXPECT_EQ(LocalNotifications::Instance().Status(id), LocalNotificationStatus::Delivered);
}

TEST_F(LocalNotificationsTest, WithoutANotificationServiceOneLineIsLoggedAndPlayGoesOn) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    // Lines logged before this point are dropped, so that the count below covers this schedule
    // alone.
    log.TakeInfos();
    Schedule("First", 1);
    Schedule("Second", 2);
    WallClock::Advance(5);
    Update();
    // The environment belongs to the whole process, so the address must not stay behind for later
    // tests.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    const std::vector<std::string> infos = log.TakeInfos();
    EXPECT_EQ(std::ranges::count_if(
                  infos, [](const std::string& line) { return line.find("notification") != std::string::npos; }),
              1);
    EXPECT_TRUE(log.TakeErrors().empty());
}

TEST_F(LocalNotificationsTest, AScheduleThatDoesNotReadStartsEmpty) {
    dataFolder.Write(std::string(LocalNotifications::kFile), "{ not json");
    Restart();
    EXPECT_EQ(LocalNotifications::Instance().Status(1), LocalNotificationStatus::Unknown);
    // Numbering starts at 1 on an empty schedule, so this id shows that nothing was kept of the
    // unreadable file.
    EXPECT_EQ(Schedule("Fresh", 10), 1);
    log.TakeWarnings();
}

}  // namespace
}  // namespace zarv
