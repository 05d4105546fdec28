#include "platform/hosts/large_pages.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace zarv {
namespace {

/// Whether the settings name the setting `NAME=VALUE` gives, with any value.
bool Names(std::string_view tunables, std::string_view setting) {
    const std::string_view name = setting.substr(0, setting.find('=') + 1);
    // Each setting is NAME=VALUE, and the settings are joined by colons.
    for (std::size_t start = 0; start <= tunables.size();) {
        const std::size_t end = std::min(tunables.find(':', start), tunables.size());
        if (tunables.substr(start, end - start).starts_with(name)) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::optional<std::string> TunablesWithLargePages(const char* current) {
    const std::string_view tunables(current ? current : "");
    if (Names(tunables, kLargePages)) return std::nullopt;
    std::string result(tunables);
    if (!result.empty()) result += ':';
    result += kLargePages;
    return result;
}

void UseLargePages(char** argv) {
    const std::optional<std::string> tunables = TunablesWithLargePages(std::getenv("GLIBC_TUNABLES"));
    if (!tunables) return;
    // The new process finds the setting, and so does not start itself again.
    if (setenv("GLIBC_TUNABLES", tunables->c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
}

}  // namespace zarv
