/*
 * Gathers the facts that head each publisher request and names them for serialization. Fill takes
 * them from the publisher's clock and configuration, the environment and the stored user id. The
 * run's start and its request counter live in one shared RunState, so requests built from separate
 * objects still number in a single sequence. Ids come from a separate random stream, which is made
 * when the first one is needed.
 */
#include "platform/publisher/request_base.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "engine/core/engine_prefs.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/guid.h"
#include "engine/core/random.h"
#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/core/version.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

namespace {

struct RunState {
    std::int64_t start = 0;
    std::int32_t order = 0;
};

Static<RunState> run{[] { return RunState{.start = PublisherServices::Times().Timestamp()}; }};
Static<std::optional<RandomStream>> idStream;

// Keeps the part of LANG before the territory, encoding or modifier: "de_DE.UTF-8" gives "de", and
// "C" stays whole. An unset or empty LANG gives "en".
std::string SystemLanguage() {
    const char* lang = std::getenv("LANG");
    const std::string text = lang && *lang ? lang : "en";
    return text.substr(0, text.find_first_of("_.@"));
}

std::string OffsetFromUtc() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const long minutes = local.tm_gmtoff / 60;
    // The sign is written separately because the hours alone could lose it: an offset of -1800
    // seconds is -30 minutes and gives "-00:30".
    return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

}  // namespace

std::string PublisherRequestBase::NewId() {
    // Seeded once from the clock. Seeding on each call would repeat the id for two calls in the
    // same millisecond.
    if (!*idStream) *idStream = RandomStream(static_cast<std::uint64_t>(PublisherServices::Times().Timestamp()));
    const std::uint64_t high = (*idStream)->Next();
    const std::uint64_t low = (*idStream)->Next();
    // Zero padding keeps each half at 16 hex digits, so Parse gets 32 even when a number is small.
    return Guid::Parse(fmt::format("{:016x}{:016x}", high, low)).ToString();
}

std::string PublisherRequestBase::UserId() {
    constexpr std::string_view kKey = "PublisherUserId";
    std::string id = EnginePrefs::GetString(kKey);
    if (id.empty()) {
        id = NewId();
        // Stored at once, so later calls and later runs find the same id.
        EnginePrefs::SetString(kKey, id);
    }
    return id;
}

void MirrorPair::Describe(Fields& fields) {
    fields("key", key)("value", value);
}

void PublisherRequestBase::Describe(Fields& fields) {
    fields("platform", platform)("idfa", idfa)("idfv", idfv)("bundle", bundle)("lang", lang)("app_version", appVersion)(
        "build_number", buildNumber)("device_cpu_arch", deviceCpuArch)("os_version", osVersion)(
        "device_model", deviceModel)("sdk_version", sdkVersion)("plarvok_version", plarvokVersion)("user_tag", userTag)(
        "create_date", createDate)("session_id", sessionId)("real_session_id", realSessionId)(
        "first_install_time", firstInstallTime)("install_time", installTime)(
        "real_time_since_start_up", realTimeSinceStartUp)("timezone_offset", timezoneOffset)("user_id", userId)(
        "quillmor_id", quillmorId)("consent_status", consentStatus)("order", order)("mirror_data", mirrorData)(
        "adid", adid)("network_name", networkName)("campaign_name", campaignName)("adgroup_name", adgroupName)(
        "creative_name", creativeName)("ua_cost", uaCost)("locale", locale);
}

std::int64_t PublisherRequestBase::SessionStart() {
    return run->start;
}

// Members not assigned here, such as idfa, adid and mirrorData, keep what they held, so on a fresh
// object they stay empty.
void PublisherRequestBase::Fill(std::int64_t sessionStart) {
    PublisherTime& times = PublisherServices::Times();
    platform = "linux";
    bundle = "game.zarvelune";
    lang = SystemLanguage();
    appVersion = std::string(BuildVersion());
    buildNumber = std::string(BuildVersion());
    deviceCpuArch = "x86_64";
    osVersion = "linux";
    deviceModel = "desktop";
    sdkVersion = std::string(BuildVersion());
    plarvokVersion = std::string(BuildVersion());
    userTag = PublisherServices::Config().UserTag();
    createDate = times.Timestamp();
    sessionId = sessionStart;
    // The run's own start, whatever `sessionStart` the caller passed for sessionId.
    realSessionId = run->start;
    firstInstallTime = times.FirstInstallTime();
    installTime = times.FirstInstallTime();
    realTimeSinceStartUp = static_cast<float>(Time::Now(Clock::Real));
    timezoneOffset = OffsetFromUtc();
    userId = UserId();
    quillmorId = userId;
    consentStatus = "unknown";
    // Incremented before use, so the first request of a run has order 1.
    order = ++run->order;
    locale = lang;
}

}  // namespace zarv
