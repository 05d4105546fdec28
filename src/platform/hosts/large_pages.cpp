#include "platform/hosts/large_pages.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace zarv {
namespace {

constexpr std::string_view kName = "glibc.malloc.hugetlb";

}  // namespace

std::optional<std::string> TunablesWithLargePages(const char* current) {
    std::string setting(kLargePages);
    if (!current || !*current) return setting;
    const std::string_view tunables(current);
    // Each setting is NAME=VALUE, and the settings are joined by colons.
    for (std::size_t start = 0; start <= tunables.size();) {
        const std::size_t end = std::min(tunables.find(':', start), tunables.size());
        if (tunables.substr(start, end - start).starts_with(std::string(kName) + "=")) return std::nullopt;
        start = end + 1;
    }
    return std::string(tunables) + ":" + setting;
}

void UseLargePages(char** argv) {
    const std::optional<std::string> tunables = TunablesWithLargePages(std::getenv("GLIBC_TUNABLES"));
    if (!tunables) return;
    // The new process finds the setting, and so does not start itself again.
    if (setenv("GLIBC_TUNABLES", tunables->c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
}

}  // namespace zarv
