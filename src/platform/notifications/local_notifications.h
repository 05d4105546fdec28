#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "engine/core/static.h"

namespace zarv {

ZARV_ENUM(LocalNotificationStatus, Unknown, Scheduled, Delivered);

struct LocalNotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    /// 3 is the default, on a scale from 0 to 5.
    int importance = 3;
};

/// One notification that the device will show, or has shown.
struct LocalNotification {
    int id = 0;
    std::string channel{};
    std::string title{};
    std::string text{};
    std::string icon{};
    /// Local time, in the game's date form.
    std::string fireTime{};
    bool delivered = false;

    void Describe(Fields& fields) {
        fields("id", id)("channel", channel)("title", title)("text", text)("icon", icon);
        fields("fireTime", fireTime)("delivered", delivered);
    }
};

struct LocalNotificationSchedule {
    int lastId = 0;
    std::vector<LocalNotification> notifications{};

    void Describe(Fields& fields) { fields("lastId", lastId)("notifications", notifications); }
};

/// The device's local notifications. The schedule is kept in the data folder, so what fell due while the game was
/// closed is shown, once, when it starts again; while it runs, a due one is shown at the next `Update`. On Linux they
/// go to the desktop's notification service on the session bus; with none, one line is logged and play goes on.
class LocalNotifications {
public:
    static constexpr std::string_view kFile = "notifications.json";

    static LocalNotifications& Instance();

    static bool HasPermission() { return true; }
    static void RequestPermission() {}
    void RegisterChannel(const LocalNotificationChannel& channel);
    /// The id that names it from now on.
    int Schedule(const std::string& channel, const std::string& title, const std::string& text, const std::string& icon,
                 DateTime fireTime);
    LocalNotificationStatus Status(int id) const;
    /// One not yet shown never will be; one shown leaves the tray.
    void Cancel(int id);
    /// Shows whatever is due.
    void Update();
    /// The ids that the notification service gave for each shown one, for the tray.
    int ShownCount() const { return shown; }

private:
    explicit LocalNotifications(std::filesystem::path file);
    void Save() const;
    bool Show(const LocalNotification& notification);

    static inline Static<std::unique_ptr<LocalNotifications>> instance;

    std::filesystem::path file;
    LocalNotificationSchedule schedule;
    std::vector<LocalNotificationChannel> channels;
    int shown = 0;
    bool serviceMissing = false;
};

}  // namespace zarv
