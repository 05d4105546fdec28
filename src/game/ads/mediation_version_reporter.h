#pragma once

#include <string_view>

namespace zarv {

/// Puts the version of each mediated network's adapter into the crash report keys, so that a crash report tells
/// which adapters the game ran with.
class MediationVersionReporter {
public:
    static constexpr std::string_view LogTag = "MediationVersionReporter";
    /// The list of adapters and their versions, shipped with the game.
    static constexpr std::string_view ResourcePath = "ads/mediation_network_versions.json";

    /// Sets one key per network: its name in lower case, holding the Android adapter's version. A missing or
    /// damaged list only logs, and then nothing is set.
    static void ReportNetworkVersions(std::string_view resourcePath = ResourcePath);
};

}  // namespace zarv
