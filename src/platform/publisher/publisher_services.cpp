/*
 * Holds one slot for each publisher service, and hands out references to what the slots contain. A
 * getter fills its slot with the local version if it is still empty, while Install overwrites the
 * slot whatever it held. Installing before the first use therefore keeps the local version from
 * being made at all. A reference from a getter stays good just as long as the object lives, so
 * look the service up again after an Install.
 */
#include "platform/publisher/publisher_services.h"

#include "engine/core/static.h"
#include "engine/net/http_client.h"
#include "engine/scene/application.h"

namespace zarv {

namespace {

Static<std::shared_ptr<RemoteConfig>> config;
Static<std::shared_ptr<AnalyticsService>> analytics;
Static<std::shared_ptr<PublisherLog>> diagnostics;
Static<std::shared_ptr<PublisherTime>> times;
// An empty optional means not loaded yet, which differs from loaded settings whose fields are
// blank.
Static<std::optional<SocialSettings>> social;
Static<std::shared_ptr<WebLinks>> links;
Static<std::shared_ptr<PublisherGroupAnalytics>> group;

}  // namespace

RemoteConfig& PublisherServices::Config() {
    if (!*config) *config = std::make_shared<LocalRemoteConfig>();
    return **config;
}

AnalyticsService& PublisherServices::Analytics() {
    if (!*analytics)
        *analytics = std::make_shared<LocalAnalyticsService>(Application::DataFolder() / "analytics.jsonl");
    return **analytics;
}

PublisherLog& PublisherServices::Diagnostics() {
    if (!*diagnostics) *diagnostics = std::make_shared<LocalPublisherLog>();
    return **diagnostics;
}

PublisherTime& PublisherServices::Times() {
    if (!*times) *times = std::make_shared<LocalPublisherTime>();
    return **times;
}

void PublisherServices::Install(std::shared_ptr<RemoteConfig> service) {
    *config = std::move(service);
}

void PublisherServices::Install(std::shared_ptr<AnalyticsService> service) {
    *analytics = std::move(service);
}

void PublisherServices::Install(std::shared_ptr<PublisherLog> service) {
    *diagnostics = std::move(service);
}

void PublisherServices::Install(std::shared_ptr<PublisherTime> service) {
    *times = std::move(service);
}

const SocialSettings& PublisherServices::Social() {
    // Goes through Install, so settings read from the file also register their certificate
    // authorities.
    if (!*social) Install(SocialSettings::LoadDefault());
    return **social;
}

WebLinks& PublisherServices::Links() {
    if (!*links) *links = std::make_shared<LocalWebLinks>();
    return **links;
}

void PublisherServices::Install(std::shared_ptr<WebLinks> service) {
    *links = std::move(service);
}

PublisherGroupAnalytics& PublisherServices::Group() {
    if (!*group) *group = std::make_shared<PublisherGroupAnalytics>();
    return **group;
}

void PublisherServices::Install(std::shared_ptr<PublisherGroupAnalytics> service) {
    *group = std::move(service);
}

void PublisherServices::Install(SocialSettings settings) {
    // Must come before the move below, which may leave the certificate path in `settings` empty.
    NetworkTrust::SetExtraAuthorities(settings.trustedCertificates);
    *social = std::move(settings);
}

}  // namespace zarv
