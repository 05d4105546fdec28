#include "game/social/core/report_manager.h"

#include <cctype>

#include "game/social/chat/jwt_helper.h"
#include "game/social/core/social.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::inline QuillmorSocial {

namespace {

void Count(std::string_view event) {
    PublisherServices::Analytics().SendEvent(event, AnalyticsService::kNoLevel, {});
}

/// Refuses an empty id with its event and its log line.
bool IsMissing(const std::string& id, std::string_view event, std::string_view error) {
    if (!id.empty()) return false;
    Count(event);
    PublisherServices::Diagnostics().Error("ReportManager", error);
    return true;
}

void Report(const std::string& type, const std::string& query, std::string_view event) {
    ReportManager::OpenReportUrl(ReportManager::BuildReportUrl(type, query));
    Count(event);
}

}  // namespace

void ReportManager::ReportPlayer(const std::string& targetSocialId) {
    if (IsMissing(targetSocialId, "player_report_null_id", "targetSocialId is null or empty")) return;
    Report("player", "target_social_id=" + EscapeQueryValue(targetSocialId), "player_reported");
}

void ReportManager::ReportTeam(const std::string& targetTeamId) {
    if (IsMissing(targetTeamId, "team_report_null_id", "targetTeamId is null or empty")) return;
    Report("team", "team_id=" + EscapeQueryValue(targetTeamId), "team_reported");
}

void ReportManager::ReportMessage(const std::string& messageId, const std::string& channel) {
    if (IsMissing(messageId, "message_report_null_id", "messageId is null or empty")) return;
    Report("message", "message_id=" + EscapeQueryValue(messageId) + "&channel=" + EscapeQueryValue(channel),
           "message_reported");
}

std::string ReportManager::ReportPathProd() {
    return PublisherServices::Social().production.reports + std::string(kReportPath);
}

std::string ReportManager::ReportPathDev() {
    return PublisherServices::Social().development.reports + std::string(kReportPath);
}

std::string ReportManager::BuildReportUrl(const std::string& type, const std::string& extraQuery) {
    const bool development = PublisherServices::Config().GetBool("quillmor_report_dev_enabled", false);
    const SocialSettings& settings = PublisherServices::Social();
    const std::string token = JwtHelper::GenerateJwtToken(
        PublisherRequestBase::UserId(), settings.gameId, settings.gameSecret, Social::Instance().GetPlayer()->socialId);
    return (development ? ReportPathDev() : ReportPathProd()) + "?" + extraQuery + "&type=" + EscapeQueryValue(type) +
           "&token=" + token;
}

void ReportManager::OpenReportUrl(const std::string& url) {
    if (PublisherServices::Config().GetBool("quillmor_report_webview_enabled", false)) {
        PublisherServices::Links().OpenInWebView(url);
    } else {
        PublisherServices::Links().OpenInBrowser(url);
    }
}

std::string ReportManager::EscapeQueryValue(std::string_view text) {
    std::string escaped;
    for (const char each : text) {
        const auto byte = static_cast<unsigned char>(each);
        if (std::isalnum(byte) || each == '-' || each == '_' || each == '.' || each == '~') {
            escaped += each;
        } else if (each == ' ') {
            escaped += '+';
        } else {
            escaped += fmt::format("%{:02x}", byte);
        }
    }
    return escaped;
}

}  // namespace zarv::inline QuillmorSocial
