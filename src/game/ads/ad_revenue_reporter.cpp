/*
 * Spreads the revenue of one ad impression to everyone who counts it. Report first builds the
 * attribution record, with extras that depend on the format and on whether an interstitial stood
 * in for a rewarded video, and then passes the same amount to attribution, revenue forwarding, the
 * lifetime count, two publisher events and the publisher's group. Nothing here recognises a
 * repeated impression, so it must be called once for each.
 */
#include "game/ads/ad_revenue_reporter.h"

#include "game/ads/ad_formats.h"
#include "game/ads/revenue_forwarding_utils.h"
#include "game/ads/rewarded_replacement.h"
#include "platform/publisher/publisher_core.h"
#include "platform/publisher/publisher_services.h"
#include "platform/publisher/remote_config.h"

namespace zarv {

void AdRevenueReporter::Report(AdFormat format, const AdInfo& info) {
    const std::string formatName(FormatName(format));
    // The format goes out under two names: a rewarded video has "Rewarded" in `adFormat`, from the
    // mediation's enum, and "Rewarded Video" in the `ad_format` extra, as in the ad event records.
    AdRevenueReport attribution{
        .source = std::string(ads::kMediationPlatform),
        .revenue = info.revenue,
        .currency = "USD",
        .networkName = info.networkName,
        .adUnitId = info.adUnitId,
        .placement = info.placement,
        .adFormat = std::string(EnumName(format)),
        .extras = {
            {"ad_format", formatName}, {"network_placement", info.networkPlacement}, {"creative_id", info.creativeId}}};
    auto& extras = attribution.extras;
    TQAdFormat groupFormat = TQAdFormat::Unknown;
    std::optional<std::string> impressionId;
    if (format == AdFormat::Rewarded) {
        // The impression is marked before the placement's fields are read, so whatever it changes
        // there is part of this report.
        state.rewardedPlacement.Impression();
        extras.insert(extras.end(), {{"ad_uuid", state.rewardedPlacement.adUuid},
                                     {"ad_placement_category", state.rewardedPlacement.category},
                                     {"ad_placement_source", state.rewardedPlacement.source},
                                     {"ad_placement_item", state.rewardedPlacement.item}});
        groupFormat = TQAdFormat::Rewarded;
        impressionId = state.rewardedPlacement.adUuid;
    } else if (format == AdFormat::Interstitial) {
        if (const auto& active = replacement.Active(); active && active->adUnitId == info.adUnitId) {
            // The interstitial stood in for a video, and its revenue goes as the video's.
            const ReplacementImpression& impression = *active;
            extras.insert(extras.end(), {{"is_rewarded_replacement", "true"},
                                         {"replacement_reason", impression.reason},
                                         {"ad_uuid", impression.adUuid},
                                         {"ad_placement_category", impression.category},
                                         {"ad_placement_source", impression.source},
                                         {"ad_placement_item", impression.item}});
        } else {
            state.interstitialPlacement.Impression();
            extras.insert(extras.end(), {{"ad_uuid", state.interstitialPlacement.adUuid},
                                         {"ad_placement_source", state.interstitialPlacement.source}});
        }
        groupFormat = TQAdFormat::Interstitial;
        impressionId = state.interstitialPlacement.adUuid;
    } else {
        // A banner has no placement record, so it adds no extras and its impression id stays
        // empty.
        groupFormat = TQAdFormat::Banner;
    }
    PublisherServices::Analytics().TrackAdRevenue(attribution);
    // Both settings are read from the remote configuration at each report, with 1000 and 10 as the
    // values to use when it has none.
    RevenueForwardingUtils::GetInstance(ads::Remote().GetDouble("rev_fw_threshold", 1000.0),
                                        ads::Remote().GetInt("rev_fw_frequency_percentage", 10))
        .UpdateRevenue(info.revenue);
    // The lifetime revenue is the publisher's to keep: it reaches the game's count through the revenue adapter.
    PublisherCore::LogLtv(info.revenue);
    const EventParams impression{{"ad_platform", std::string(ads::kMediationPlatform)},
                                 {"ad_source", info.networkName},
                                 {"ad_unit_name", info.adUnitId},
                                 {"ad_format", formatName},
                                 {"value", info.revenue},
                                 {"currency", std::string("USD")}};
    // The same parameters go out under two event names, so a sum over both would count the revenue
    // twice.
    ads::SendPublisherEvent("ad_impression", ads::Level(), impression);
    ads::SendPublisherEvent("custom_ad_impression", ads::Level(), impression);
    PublisherServices::Group().LogAdImpressionEvent(info.adUnitId, impressionId, groupFormat, info.networkName,
                                                    info.networkPlacement, info.revenue, info.revenuePrecision);
}

}  // namespace zarv
