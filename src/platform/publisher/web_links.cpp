#include "platform/publisher/web_links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace zarv {

void LocalWebLinks::OpenInBrowser(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("Only web addresses are opened, not \"{}\"", url);
        return;
    }
    std::string program = "xdg-open";
    std::string address = url;
    char* arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        Log::Warning("There is no program to open {}", url);
        return;
    }
    // The opener hands the page on and ends; someone must wait for it.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace zarv
