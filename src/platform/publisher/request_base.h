#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarv {

class Fields;

struct MirrorPair {
    std::string key;
    std::string value;

    void Describe(Fields& fields);
};

/// What the publisher puts at the top of every request it carries for the game: the device, the run and the
/// attribution. A value the publisher does not know is written as null.
struct PublisherRequestBase {
    std::optional<std::string> platform, idfa, idfv, bundle, lang, appVersion, buildNumber, deviceCpuArch, osVersion,
        deviceModel, sdkVersion, plarvokVersion, userTag;
    std::int64_t createDate = 0;  ///< Unix milliseconds.
    std::int64_t sessionId = 0;
    std::int64_t realSessionId = 0;
    std::int64_t firstInstallTime = 0;
    std::int64_t installTime = 0;
    float realTimeSinceStartUp = 0;
    std::optional<std::string> timezoneOffset, userId, quillmorId, consentStatus;
    std::int32_t order = 0;
    std::vector<MirrorPair> mirrorData;
    std::optional<std::string> adid, networkName, campaignName, adgroupName, creativeName;
    double uaCost = 0;
    std::optional<std::string> locale;

    void Describe(Fields& fields);

    /// Fills every member from the publisher's state for this run; `sessionStart` is the run's start, in Unix
    /// milliseconds. Each fill counts one more `order`.
    void Fill(std::int64_t sessionStart);
    /// The start of this run, in Unix milliseconds.
    static std::int64_t SessionStart();
    /// This installation's id with the publisher, made at its first use.
    static std::string UserId();
    /// A new random id, in groups of 8-4-4-4-12. It draws from a stream of its own, so that making one never moves
    /// the game's random course.
    static std::string NewId();
};

}  // namespace zarv
