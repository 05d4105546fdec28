#include "platform/publisher/analytics_service.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace zarv {

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path file, std::uintmax_t maxBytes)
    : file(std::move(file)), maxBytes(maxBytes) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(this->file, missing);
    if (!missing) bytes = size;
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
        std::error_code ignored;
        std::filesystem::rename(file, file.string() + ".1", ignored);
        bytes = 0;
    }
    try {
        files::Append(file, line);
        bytes += line.size();
        failing = false;
    } catch (const FileError& error) {
        if (!std::exchange(failing, true)) Log::Warning("Analytics are being dropped: {}", error.what());
    }
}

}  // namespace zarv
