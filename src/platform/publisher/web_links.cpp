#include "platform/publisher/web_links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/core/log.h"
#include "engine/scene/application.h"

extern char** environ;

namespace zarv {

namespace {

/// A page that the game ships: a file under one of its content folders, however the address spells the path.
bool IsShippedPage(std::string_view url) {
    constexpr std::string_view kScheme = "file://";
    if (!url.starts_with(kScheme)) return false;
    std::error_code error;
    const std::filesystem::path page =
        std::filesystem::canonical(std::filesystem::path(url.substr(kScheme.size())), error);
    if (error || !std::filesystem::is_regular_file(page, error)) return false;
    return std::ranges::any_of(Application::ContentFolders(), [&](const std::filesystem::path& folder) {
        const std::filesystem::path root = std::filesystem::canonical(folder, error);
        if (error) return false;
        const auto [end, _] = std::ranges::mismatch(root, page);
        return end == root.end();
    });
}

}  // namespace

void LocalWebLinks::OpenInBrowser(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !IsShippedPage(url)) {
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
