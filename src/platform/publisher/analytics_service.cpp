/*
 * Turns each report into one JSON object and appends it to a log file as a line. All reports end
 * in `WriteLine`, which alone tracks the file's size, moves a full file aside and keeps file
 * errors from the caller. The level reports are ordinary events and go through `SendEvent` first.
 */
#include "platform/publisher/analytics_service.h"

#include <nlohmann/json.hpp>
#include <system_error>

namespace zarv {

namespace {

constexpr std::string_view kWriter = "analytics";

}  // namespace

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path file, std::uintmax_t maxBytes)
    : log(std::move(file)), maxBytes(maxBytes) {
    // Only what stands there as a file counts: anything else is moved aside by the first line.
    std::error_code missing;
    // Counting starts from what earlier runs left, so the limit holds across restarts. With no
    // file the call sets the error code and `bytes` stays 0.
    const std::uintmax_t size = std::filesystem::file_size(log.Path(), missing);
    if (!missing) bytes = size;
}

LocalAnalyticsService::~LocalAnalyticsService() = default;

void LocalAnalyticsService::SendEvent(std::string_view name, int level, const EventParams& params) {
    Json values = Json::object();
    for (const EventParams::Entry& entry : params.Entries()) {
        // Visiting the variant keeps each value's own JSON type, so a number is not written as
        // text. A repeated key keeps its last value.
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
    // With exceptions off, text that does not parse gives a discarded value, which is then
    // replaced by the text itself.
    Json object = Json::parse(record, nullptr, false);
    if (object.is_discarded()) object = record;
    WriteLine({{"event", name}, {"level", kNoLevel}, {"record", std::move(object)}});
}

void LocalAnalyticsService::WriteLine(const Json& record) {
    // Text that is not valid UTF-8 would make `dump` throw; the replace handler writes a
    // substitute character instead. Without indentation, line breaks inside values are escaped, so
    // a record stays on one line.
    const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    // The check comes before writing: with a limit of 100 and 90 bytes in the file, a line of 20
    // moves the file aside and starts a new one. A line longer than the limit is still written
    // whole.
    if (bytes + line.size() > maxBytes) {
        // The open file would follow its old name.
        log.Close();
        std::error_code ignored;
        std::filesystem::rename(log.Path(), log.Path().string() + ".1", ignored);
        bytes = 0;
    }
    try {
        log.Append(line);
        // Counted only after the append succeeded, so a failed line does not bring the limit
        // nearer.
        bytes += line.size();
        files::ReportSave(kWriter);
    } catch (const FileError& error) {
        // A full disk may clear: the next line opens the file again.
        files::ReportFailedSave(error, kWriter);
    }
}

}  // namespace zarv
