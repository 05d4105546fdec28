#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/field_type.h"
#include "engine/core/files.h"
#include "platform/publisher/event_params.h"

namespace zarv {

/// The revenue of one ad impression, as the attribution service takes it.
struct AdRevenueReport {
    /// Which mediation the revenue came through.
    std::string source;
    /// In `currency`, which is always US dollars.
    double revenue = 0;
    std::string currency;
    std::string networkName, adUnitId, placement, adFormat;
    /// What the ad was shown for, in the order set.
    std::vector<std::pair<std::string, std::string>> extras;
};

/// Takes what the game reports. Reporting never fails toward the caller.
class AnalyticsService {
public:
    /// The level of an event that is tied to none.
    static constexpr int kNoLevel = -1;

    virtual ~AnalyticsService() = default;

    virtual void SendEvent(std::string_view name, int level, const EventParams& params) = 0;
    virtual void SendTransaction(std::string_view currency, int level, std::int64_t amount, std::int64_t total,
                                 std::string_view source) = 0;
    virtual void LevelStarted(int level, std::string_view levelId) = 0;
    virtual void LevelCompleted(int level, std::string_view levelId) = 0;
    /// The attribution service's event for a sale: its token, and the revenue in that currency. A service that has
    /// no attribution drops it.
    virtual void SendAttribution(std::string_view /*token*/, double /*revenue*/, std::string_view /*currency*/) {}
    /// A service that has no attribution drops it.
    virtual void TrackAdRevenue(const AdRevenueReport& /*report*/) {}
    /// A step of an ad with its one record, a JSON object. A service with no place for records sends the record's
    /// text as the event's one value, "record".
    virtual void SendAdEvent(std::string_view name, std::string_view record) {
        SendEvent(name, kNoLevel, {{"record", std::string(record)}});
    }
};

/// Writes a JSON line for each report and sends it nowhere. A file that has outgrown its limit becomes NAME.1.
class LocalAnalyticsService final : public AnalyticsService {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 4 << 20;

    explicit LocalAnalyticsService(std::filesystem::path file, std::uintmax_t maxBytes = kDefaultMaxBytes);
    ~LocalAnalyticsService() override;
    LocalAnalyticsService(const LocalAnalyticsService&) = delete;
    LocalAnalyticsService& operator=(const LocalAnalyticsService&) = delete;

    void SendEvent(std::string_view name, int level, const EventParams& params) override;
    void SendTransaction(std::string_view currency, int level, std::int64_t amount, std::int64_t total,
                         std::string_view source) override;
    void LevelStarted(int level, std::string_view levelId) override;
    void LevelCompleted(int level, std::string_view levelId) override;
    void SendAttribution(std::string_view token, double revenue, std::string_view currency) override;
    void TrackAdRevenue(const AdRevenueReport& report) override;
    /// Writes the record as an object of the line; one that is not JSON goes as its text.
    void SendAdEvent(std::string_view name, std::string_view record) override;

private:
    void WriteLine(const Json& record);

    /// A line that has reached the system survives a crash of the game, as one that was closed would.
    files::AppendFile log;
    std::uintmax_t maxBytes;
    std::uintmax_t bytes = 0;
};

}  // namespace zarv
