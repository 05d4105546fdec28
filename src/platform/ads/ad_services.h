#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/ads/local_ad_network.h"

namespace zarv {

/// The ad mediation for this run. Where none is installed, the local network is made on first use, with the shipped
/// settings.
class AdServices {
public:
    static AdMediation& Mediation();
    /// The local network, when it is the one in use.
    static LocalAdNetwork* Local();
    static void Install(std::shared_ptr<AdMediation> mediation);

    /// The shipped `ads.json`, with the file's values laid over it when one is given. Throws `FileError` and
    /// `FormatError`.
    static LocalAdNetworkSettings LoadSettings(const std::optional<std::filesystem::path>& file = std::nullopt);
};

}  // namespace zarv
