#include "platform/publisher/analytics_service.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/log.h"

namespace zarv {

namespace {

constexpr mode_t kFileMode = 0644;

}  // namespace

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path file, std::uintmax_t maxBytes)
    : file(std::move(file)), maxBytes(maxBytes) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(this->file, missing);
    if (!missing) bytes = size;
}

LocalAnalyticsService::~LocalAnalyticsService() {
    CloseFile();
}

void LocalAnalyticsService::SendEvent(std::string_view name, int level, const EventParams& params) {
    Json values = Json::object();
    for (const EventParams::Entry& entry : params.Entries()) {
        std::visit([&](const auto& value) { values[entry.key] = value; }, entry.value);
    }
    WriteLine({{"event", name}, {"level", level}, {"params", std::move(values)}});
}

void LocalAnalyticsService::SendTransaction(std::string_view currency, int level, std::int64_t amount,
                                            std::int64_t total, std::string_view source) {
    WriteLine({{"transaction", currency}, {"level", level}, {"amount", amount}, {"total", total}, {"source", source}});
}

void LocalAnalyticsService::LevelStarted(int level, std::string_view levelId) {
    SendEvent("level_started", level, {{"level_id", std::string(levelId)}});
}

void LocalAnalyticsService::LevelCompleted(int level, std::string_view levelId) {
    SendEvent("level_completed", level, {{"level_id", std::string(levelId)}});
}

void LocalAnalyticsService::SendAttribution(std::string_view token, double revenue, std::string_view currency) {
    WriteLine({{"attribution", token}, {"revenue", revenue}, {"currency", currency}});
}

void LocalAnalyticsService::TrackAdRevenue(const AdRevenueReport& report) {
    Json extras = Json::object();
    for (const auto& [key, value] : report.extras) extras[key] = value;
    WriteLine({{"attribution", "ad_revenue"},
               {"source", report.source},
               {"revenue", report.revenue},
               {"currency", report.currency},
               {"network", report.networkName},
               {"ad_unit_id", report.adUnitId},
               {"placement", report.placement},
               {"ad_format", report.adFormat},
               {"extras", std::move(extras)}});
}

void LocalAnalyticsService::SendAdEvent(std::string_view name, std::string_view record) {
    Json object = Json::parse(record, nullptr, false);
    if (object.is_discarded()) object = record;
    WriteLine({{"event", name}, {"level", kNoLevel}, {"record", std::move(object)}});
}

void LocalAnalyticsService::WriteLine(const Json& record) {
    const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (bytes + line.size() > maxBytes) {
        // The open file would follow its old name.
        CloseFile();
        std::error_code ignored;
        std::filesystem::rename(file, file.string() + ".1", ignored);
        bytes = 0;
    }
    if (const int error = Append(line); error == 0) {
        bytes += line.size();
        failing = false;
    } else if (!std::exchange(failing, true)) {
        Log::Warning("Analytics are being dropped: Cannot append to {}: {}", file.string(),
                     std::generic_category().message(error));
    }
}

int LocalAnalyticsService::Append(std::string_view line) {
    if (descriptor < 0) descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kFileMode);
    if (descriptor < 0) return errno;
    // A line that has reached the system survives a crash of the game, as one that was closed would.
    while (!line.empty()) {
        const ssize_t written = ::write(descriptor, line.data(), line.size());
        if (written < 0 && errno != EINTR) {
            // A full disk may clear: the next line opens the file again.
            const int error = errno;
            CloseFile();
            return error;
        }
        if (written > 0) line.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

void LocalAnalyticsService::CloseFile() {
    if (descriptor >= 0) ::close(std::exchange(descriptor, -1));
}

}  // namespace zarv
