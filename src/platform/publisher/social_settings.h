#pragma once

#include <filesystem>
#include <string>

namespace zarv {

class Fields;

/// Where one environment of the publisher's social services lives: addresses with their scheme, and no path.
struct SocialHosts {
    std::string proxy;    ///< "https://host[:port]"
    std::string chat;     ///< "wss://host[:port]"
    std::string liveOps;  ///< "https://host[:port]"
    std::string reports;  ///< "https://host[:port]", the report pages' server

    void Describe(Fields& fields);
};

/// The publisher's settings for its social services. They come from a file, never from the code: the one that
/// `ZARVELUNE_SOCIAL_SETTINGS` names, or else social.json in the data folder. `ZARVELUNE_GAME_SECRET` overrides the
/// secret. The secret signs requests and is never written to a log.
struct SocialSettings {
    std::string gameId;
    std::string gameSecret;
    SocialHosts production;
    SocialHosts development;
    /// A PEM file of certificate authorities trusted besides the system's, for a test server.
    std::string trustedCertificates;

    void Describe(Fields& fields);

    /// Throws `FileError` or `JsonError`; the messages never hold the secret.
    static SocialSettings Load(const std::filesystem::path& file);
    /// The file of the environment, or empty settings when there is none.
    static SocialSettings LoadDefault();
};

}  // namespace zarv
