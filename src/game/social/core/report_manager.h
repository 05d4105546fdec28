#pragma once

#include <string>
#include <string_view>

namespace zarv::inline QuillmorSocial {

/// Reports a player, a team or a chat message by opening the report server's page for it, with a token that names
/// the reporter. Each report, and each refused for lack of an id, is counted in analytics.
class ReportManager {
public:
    static constexpr std::string_view kReportPath = "/report_server/report";

    static void ReportPlayer(const std::string& targetSocialId);
    static void ReportTeam(const std::string& targetTeamId);
    static void ReportMessage(const std::string& messageId, const std::string& channel);

    static std::string BuildReportUrl(const std::string& type, const std::string& extraQuery);
    static void OpenReportUrl(const std::string& url);

    static std::string ReportPathProd();
    static std::string ReportPathDev();
    /// Percent-encodes the text for a query value, in lower-case hexadecimal, with "+" for a space.
    static std::string EscapeQueryValue(std::string_view text);
};

}  // namespace zarv::inline QuillmorSocial
