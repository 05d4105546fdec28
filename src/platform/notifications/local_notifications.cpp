/*
 * Keeps a schedule of notifications in memory, mirrors it to a JSON file, and hands each due one
 * to the desktop over D-Bus. `Schedule` and `Cancel` change the list and save it; `Update` has to
 * be called repeatedly, since no timer runs here, and it passes what is due to `Show`, which calls
 * `Notify`. Each `Notify` opens a private bus connection, makes one blocking call and closes the
 * connection again. Delivered entries stay in the list until they are cancelled, which is how
 * `Status` can still tell them from unknown ids.
 */
#include "platform/notifications/local_notifications.h"

#include <dbus/dbus.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/shared_library.h"
#include "engine/scene/application.h"

namespace zarv {
namespace {

constexpr std::string_view kWriter = "the notification schedule";

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
// The longest that one notification can hold up the caller while it waits for the service's reply.
constexpr int kReplyMilliseconds = 2000;

/// The bus's functions that a notification needs. Its library, and the system libraries that it brings in, are loaded
/// with the first notification shown, not with the game: most runs show none.
struct Bus {
    decltype(&dbus_error_init) errorInit;
    decltype(&dbus_error_free) errorFree;
    decltype(&dbus_connection_open_private) openPrivate;
    decltype(&dbus_bus_get_private) getPrivate;
    decltype(&dbus_bus_register) registerName;
    decltype(&dbus_connection_close) close;
    decltype(&dbus_connection_unref) unrefConnection;
    decltype(&dbus_connection_set_exit_on_disconnect) setExitOnDisconnect;
    decltype(&dbus_connection_send_with_reply_and_block) sendAndWait;
    decltype(&dbus_message_new_method_call) newMethodCall;
    decltype(&dbus_message_unref) unrefMessage;
    decltype(&dbus_message_iter_init_append) initAppend;
    decltype(&dbus_message_iter_append_basic) appendBasic;
    decltype(&dbus_message_iter_open_container) openContainer;
    decltype(&dbus_message_iter_close_container) closeContainer;
};

/// Throws `LibraryError` when the library or one of its functions is missing; the next call tries again.
const Bus& LoadedBus() {
    // A static whose initialiser throws stays uninitialised, so the lambda runs again on the next
    // call; once it has succeeded, every later call returns the same table.
    static const Bus bus = [] {
        const SharedLibrary library("libdbus-1.so.3");
        Bus loaded{};
        library.Resolve("dbus_error_init", loaded.errorInit);
        library.Resolve("dbus_error_free", loaded.errorFree);
        library.Resolve("dbus_connection_open_private", loaded.openPrivate);
        library.Resolve("dbus_bus_get_private", loaded.getPrivate);
        library.Resolve("dbus_bus_register", loaded.registerName);
        library.Resolve("dbus_connection_close", loaded.close);
        library.Resolve("dbus_connection_unref", loaded.unrefConnection);
        library.Resolve("dbus_connection_set_exit_on_disconnect", loaded.setExitOnDisconnect);
        library.Resolve("dbus_connection_send_with_reply_and_block", loaded.sendAndWait);
        library.Resolve("dbus_message_new_method_call", loaded.newMethodCall);
        library.Resolve("dbus_message_unref", loaded.unrefMessage);
        library.Resolve("dbus_message_iter_init_append", loaded.initAppend);
        library.Resolve("dbus_message_iter_append_basic", loaded.appendBasic);
        library.Resolve("dbus_message_iter_open_container", loaded.openContainer);
        library.Resolve("dbus_message_iter_close_container", loaded.closeContainer);
        return loaded;
    }();
    return bus;
}

/// Asks the desktop's notification service to show it; false, with the reason, when nothing answers.
bool Notify(const LocalNotification& notification, std::string& failure) {
    const Bus* loaded = nullptr;
    try {
        loaded = &LoadedBus();
    } catch (const LibraryError& missing) {
        failure = missing.what();
        return false;
    }
    const Bus& bus = *loaded;
    DBusError error;
    bus.errorInit(&error);
    // The library keeps the first session address it saw; the one in force now is asked for each time.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // An address from the environment is opened directly, which gives a bare connection that must
    // still be registered with the bus before it can call a service. `getPrivate` registers by
    // itself, hence the check on `address` below.
    DBusConnection* connection = address ? bus.openPrivate(address, &error) : bus.getPrivate(DBUS_BUS_SESSION, &error);
    if (connection && address && !bus.registerName(connection, &error)) {
        // A private connection has to be closed before its last reference is dropped; libdbus does
        // not close it on unref.
        bus.close(connection);
        bus.unrefConnection(connection);
        connection = nullptr;
    }
    if (!connection) {
        // The message is null when no error was set. It belongs to `error`, so it is copied into
        // `failure` before `errorFree` releases it.
        failure = error.message ? error.message : "no session bus";
        bus.errorFree(&error);
        return false;
    }
    // Connections from `getPrivate` are set to end the process when the bus goes away; a lost
    // desktop session must not take the game with it.
    bus.setExitOnDisconnect(connection, false);
    DBusMessage* call = bus.newMethodCall(kService, kPath, kService, "Notify");
    const char* app = "Zarvelune";
    // Zero replaces no earlier notification, so each one shown stands by itself.
    const dbus_uint32_t replaces = 0;
    const char* icon = notification.icon.c_str();
    const char* summary = notification.title.c_str();
    const char* body = notification.text.c_str();
    // With -1 the notification service chooses how long to show it.
    const dbus_int32_t expires = -1;
    DBusMessageIter args;
    DBusMessageIter list;
    // The arguments must follow the service's signature `susssasa{sv}i` in order and type. libdbus
    // takes the address of each value, so a string is passed as a pointer to its `const char*`.
    bus.initAppend(call, &args);
    bus.appendBasic(&args, DBUS_TYPE_STRING, &app);
    bus.appendBasic(&args, DBUS_TYPE_UINT32, &replaces);
    bus.appendBasic(&args, DBUS_TYPE_STRING, &icon);
    bus.appendBasic(&args, DBUS_TYPE_STRING, &summary);
    bus.appendBasic(&args, DBUS_TYPE_STRING, &body);
    // No actions and, below, no hints: both arrays are empty but still have to be present for the
    // signature to match.
    bus.openContainer(&args, DBUS_TYPE_ARRAY, "s", &list);
    bus.closeContainer(&args, &list);
    bus.openContainer(&args, DBUS_TYPE_ARRAY, "{sv}", &list);
    bus.closeContainer(&args, &list);
    bus.appendBasic(&args, DBUS_TYPE_INT32, &expires);
    // An error reply comes back as null with `error` filled in, just as a timeout does, so a reply
    // in hand means that the service accepted the call.
    DBusMessage* reply = bus.sendAndWait(connection, call, kReplyMilliseconds, &error);
    bus.unrefMessage(call);
    const bool answered = reply != nullptr;
    if (reply) bus.unrefMessage(reply);
    if (!answered) failure = error.message ? error.message : "no answer";
    bus.errorFree(&error);
    bus.close(connection);
    bus.unrefConnection(connection);
    return answered;
}

}  // namespace

LocalNotifications& LocalNotifications::Instance() {
    // Made on first use, so the data folder is not asked for before then. The constructor is
    // private, which rules out `std::make_unique`.
    if (!*instance) instance->reset(new LocalNotifications(Application::DataFolder() / kFile));
    return **instance;
}

LocalNotifications::LocalNotifications(std::filesystem::path path) : file(std::move(path)) {
    try {
        const std::optional<std::string> text = files::ReadOrSetAside(file);
        if (!text) return;
        FillFromJson(*text, schedule);
    } catch (const std::exception& error) {
        Log::Warning("The notification schedule does not read, and starts empty: {}", error.what());
        // Reading may have failed halfway, so whatever was already filled in is dropped. Ids then
        // start from 1 again.
        schedule = {};
    }
}

// Registering an id again replaces the earlier channel, so there is at most one for each id.
void LocalNotifications::RegisterChannel(const LocalNotificationChannel& channel) {
    std::erase_if(channels, [&channel](const LocalNotificationChannel& known) { return known.id == channel.id; });
    channels.push_back(channel);
}

int LocalNotifications::Schedule(const std::string& channel, const std::string& title, const std::string& text,
                                 const std::string& icon, DateTime fireTime) {
    // Ids start at 1 and `lastId` is saved with the list, so cancelling does not free a number:
    // after 1 and 2 are made and 2 is cancelled, the next is 3.
    LocalNotification notification{.id = ++schedule.lastId,
                                   .channel = channel,
                                   .title = title,
                                   .text = text,
                                   .icon = icon,
                                   .fireTime = fireTime.ToString()};
    schedule.notifications.push_back(std::move(notification));
    Save();
    // The id holds for this run even when the save failed, because `Save` reports a `FileError`
    // instead of passing it on.
    return schedule.lastId;
}

LocalNotificationStatus LocalNotifications::Status(int id) const {
    const auto found = std::ranges::find(schedule.notifications, id, &LocalNotification::id);
    if (found == schedule.notifications.end()) return LocalNotificationStatus::Unknown;
    return found->delivered ? LocalNotificationStatus::Delivered : LocalNotificationStatus::Scheduled;
}

void LocalNotifications::Cancel(int id) {
    // An unknown id removes nothing and leaves the file untouched.
    if (std::erase_if(schedule.notifications, [id](const LocalNotification& known) { return known.id == id; }) > 0)
        Save();
}

void LocalNotifications::Update() {
    const DateTime now = DateTime::Now();
    bool changed = false;
    for (LocalNotification& notification : schedule.notifications) {
        if (notification.delivered) continue;
        // A time that does not parse counts as due. Skipped instead, it would stay in the list as
        // scheduled for good.
        const std::optional<DateTime> due = DateTime::TryParse(notification.fireTime);
        if (due && *due > now) continue;
        // Shown or not, it is over: a device without a notification service loses it, as a phone with them
        // switched off would.
        notification.delivered = true;
        changed = true;
        Show(notification);
    }
    // One write covers everything that fell due in this pass, and a pass with nothing due writes
    // nothing.
    if (changed) Save();
}

bool LocalNotifications::Show(const LocalNotification& notification) {
    std::string failure;
    if (Notify(notification, failure)) {
        ++shown;
        return true;
    }
    // Only the first failure is logged. Later notifications still try the service, so one that
    // starts during the run is used.
    if (!serviceMissing) Log::Info("No notification service answers, so notifications are not shown: {}", failure);
    serviceMissing = true;
    return false;
}

void LocalNotifications::Save() const {
    try {
        files::WriteDurably(file, ToJson(schedule, {.indented = true}));
        files::ReportSave(kWriter);
    } catch (const FileError& error) {
        // The schedule in memory still serves this run.
        files::ReportFailedSave(error, kWriter);
    }
}

}  // namespace zarv
