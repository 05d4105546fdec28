#pragma once

#include <string>
#include <string_view>

#include "driver/driver.h"

namespace zarv {

/// Speaks the driver's line protocol, which docs/testing.md describes.
class Commands {
public:
    explicit Commands(Driver& driver) : driver(driver) {}

    /// One JSON command in, one JSON answer out. A bad command is answered with an error.
    std::string Answer(std::string_view line);
    bool HasQuit() const { return hasQuit; }

private:
    Json Ready(const Json& command);
    Json Wait(const Json& command);
    Json Touch(const Json& command);
    Json Away(const Json& command);
    Json Autoplay(const Json& command);
    Json State(const Json& command);
    Json Ui(const Json& command);
    Json Find(const Json& command);
    Json Screenshot(const Json& command);
    Json Counters(const Json& command);
    Json Census(const Json& command);
    Json Quit(const Json& command);

    Driver& driver;
    bool hasQuit = false;
};

}  // namespace zarv
