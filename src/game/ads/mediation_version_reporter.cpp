/*
 * Reads a JSON list of adapter versions shipped as content and copies the Android versions into
 * the crash report keys. The work runs in two passes: the first checks the entries and gathers the
 * pairs, the second hands them to the crash service. A fault met while reading or gathering
 * therefore ends the call before a key has been touched.
 */
#include "game/ads/mediation_version_reporter.h"

#include <exception>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/content.h"
#include "platform/crash/crash_report_keys.h"

namespace zarv {

namespace {

struct AdapterVersions {
    std::optional<std::string> android;
    std::optional<std::string> ios;

    void Describe(Fields& fields) { fields("android", android)("ios", ios); }
};

struct NetworkVersions {
    std::map<std::string, AdapterVersions> networks;

    void Describe(Fields& fields) { fields("networks", networks); }
};

}  // namespace

void MediationVersionReporter::ReportNetworkVersions(std::string_view resourcePath) {
    try {
        if (!Content::Locate(resourcePath)) {
            Log::Warning("[{}] The adapter versions {} are missing", LogTag, resourcePath);
            return;
        }
        const auto versions = FromJson<NetworkVersions>(Content::ReadText(resourcePath));
        // All or nothing: a list with a hole in it is a broken list.
        std::vector<std::pair<std::string, std::string>> keys;
        for (const auto& [network, adapter] : versions.networks) {
            // Only the Android version is required, so an entry that lacks an iOS version still
            // counts as whole.
            if (!adapter.android) {
                Log::Warning("[{}] The adapter versions give no Android version for {}", LogTag, network);
                return;
            }
            keys.emplace_back(ToLower(network), *adapter.android);
        }
        // Starts only after the loop above has accepted the whole list; setting keys inside that
        // loop would leave the earlier networks reported when a later one has no version.
        for (const auto& [key, version] : keys) CrashReportKeys::Get().SetCustomKey(key, version);
    } catch (const std::exception& error) {
        Log::Warning("[{}] The adapter versions could not be reported: {}", LogTag, error.what());
    }
}

}  // namespace zarv
