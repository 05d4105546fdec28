#pragma once

#include <memory>

#include "engine/core/event.h"
#include "platform/publisher/analytics_service.h"
#include "platform/publisher/publisher_group.h"
#include "platform/publisher/publisher_log.h"
#include "platform/publisher/publisher_time.h"
#include "platform/publisher/remote_config.h"
#include "platform/publisher/social_settings.h"
#include "platform/publisher/web_links.h"

namespace zarv {

/// The publisher's services for this run. Where none is installed, the local one is made on first use: it writes to
/// the data folder, and as remote configuration it has no values.
class PublisherServices {
public:
    /// The player has claimed a gift through the publisher.
    static inline Event<> OnCollectibleClaimed;

    static RemoteConfig& Config();
    static AnalyticsService& Analytics();
    static PublisherLog& Diagnostics();
    static PublisherTime& Times();
    /// The social services' hosts, game id and secret; read from their file on first use.
    static const SocialSettings& Social();
    static WebLinks& Links();
    /// The publisher's group, which hears of every ad.
    static PublisherGroupAnalytics& Group();

    static void Install(std::shared_ptr<RemoteConfig> service);
    static void Install(std::shared_ptr<AnalyticsService> service);
    static void Install(std::shared_ptr<PublisherLog> service);
    static void Install(std::shared_ptr<PublisherTime> service);
    /// Also trusts the settings' certificate authorities on every later connection.
    static void Install(SocialSettings settings);
    static void Install(std::shared_ptr<WebLinks> service);
    static void Install(std::shared_ptr<PublisherGroupAnalytics> service);
};

}  // namespace zarv
