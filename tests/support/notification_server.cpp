/*
 * Starts a private D-Bus daemon, points DBUS_SESSION_BUS_ADDRESS at it and answers Notify calls on
 * a background thread. The constructor returns once that thread has set `ready`; the destructor
 * sets `stop`, joins the thread, restores the environment and then ends the daemon. The thread
 * appends to `shown` and TakeShown empties it, both under the mutex.
 */
#include "support/notification_server.h"

#include <dbus/dbus.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace zarv {
namespace {

std::string ReadLine(FILE* pipe) {
    char buffer[512] = {};
    if (!std::fgets(buffer, sizeof buffer, pipe)) return {};
    std::string line(buffer);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

}  // namespace

NotificationServer::NotificationServer() {
    // The daemon prints its address on the first line and its process id on the second, so the two
    // reads below must keep this order.
    FILE* pipe = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
    if (!pipe) throw std::runtime_error("dbus-daemon does not start");
    const std::string address = ReadLine(pipe);
    busPid = std::atoi(ReadLine(pipe).c_str());
    pclose(pipe);
    if (address.empty() || busPid <= 0) throw std::runtime_error("dbus-daemon gave no address");
    // An empty `previousAddress` doubles as "was not set": the destructor then removes the
    // variable instead of restoring it.
    if (const char* previous = std::getenv("DBUS_SESSION_BUS_ADDRESS")) previousAddress = previous;
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    thread = std::thread(&NotificationServer::Serve, this, address);
    while (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

NotificationServer::~NotificationServer() {
    stop = true;
    thread.join();
    if (previousAddress.empty()) {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    } else {
        setenv("DBUS_SESSION_BUS_ADDRESS", previousAddress.c_str(), 1);
    }
    kill(busPid, SIGTERM);
}

std::vector<NotificationServer::Shown> NotificationServer::TakeShown() {
    const std::lock_guard lock(mutex);
    return std::exchange(shown, {});
}

void NotificationServer::Serve(std::string address) {
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* connection = dbus_connection_open_private(address.c_str(), &error);
    if (!connection || !dbus_bus_register(connection, &error)) {
        // Set on failure too, since the constructor loops until `ready`.
        ready = true;
        return;
    }
    dbus_bus_request_name(connection, "org.freedesktop.Notifications", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error);
    ready = true;
    dbus_uint32_t nextId = 0;
    while (!stop) {
        // Waits at most 20 ms for traffic, so that the loop soon sees `stop` and the destructor's
        // join is short.
        dbus_connection_read_write(connection, 20);
        while (DBusMessage* message = dbus_connection_pop_message(connection)) {
            if (dbus_message_is_method_call(message, "org.freedesktop.Notifications", "Notify")) {
                const char* app = nullptr;
                dbus_uint32_t replaces = 0;
                const char* icon = nullptr;
                const char* title = nullptr;
                const char* text = nullptr;
                // The strings belong to the message, so they are copied into `shown` before the
                // unref below.
                dbus_message_get_args(message, nullptr, DBUS_TYPE_STRING, &app, DBUS_TYPE_UINT32, &replaces,
                                      DBUS_TYPE_STRING, &icon, DBUS_TYPE_STRING, &title, DBUS_TYPE_STRING, &text,
                                      DBUS_TYPE_INVALID);
                {
                    const std::lock_guard lock(mutex);
                    shown.push_back({title ? title : "", text ? text : ""});
                }
                DBusMessage* reply = dbus_message_new_method_return(message);
                // Ids start at 1, as the notification protocol never hands out 0.
                const dbus_uint32_t id = ++nextId;
                dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
                dbus_connection_send(connection, reply, nullptr);
                dbus_message_unref(reply);
            }
            dbus_message_unref(message);
        }
    }
    dbus_error_free(&error);
    // libdbus requires a private connection to be closed before its last reference goes.
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
}

}  // namespace zarv
