#pragma once

#include <filesystem>
#include <optional>

namespace zarv {

struct LaunchOptions {
    /// A flat JSON object whose values are laid over content/remote-config.json.
    std::optional<std::filesystem::path> remoteConfig;
    /// Settings for the local store laid over the shipped ones: how it answers purchases, and its prices.
    std::optional<std::filesystem::path> store;
    /// Shows the testers' cheats, as the remote `cheat_menu` would.
    bool cheats = false;
    /// Settings for the local ad network laid over the shipped ones: its fills, waits and earnings.
    std::optional<std::filesystem::path> ads;
};

/// Installs the local platform services and starts loading the first scene. Call it once the application exists.
/// Throws `FileError` when the remote configuration store or ad network file that was asked for cannot be read.
void LaunchGame(const LaunchOptions& options = {});

}  // namespace zarv
