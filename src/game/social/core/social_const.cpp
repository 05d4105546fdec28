/*
 * Builds the address tables of the social services and fills ids into them. SocialConst and
 * SocialConstDev read their hosts from the publisher settings on each Get and hand them to a
 * BuiltTable, which reuses its table while the hosts stay the same and builds another when they
 * change. WithSocialId takes an endpoint from such a table and puts the percent-encoded id in its
 * placeholder.
 */
#include "game/social/core/social_const.h"

#include "engine/core/static.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::inline QuillmorSocial {

namespace {

/// A table with the hosts it was built from, so that new settings give a new table.
struct BuiltTable {
    std::string from;
    std::unique_ptr<SocialEndpoints> table;

    // The returned reference is good until a call with different hosts, which destroys the old
    // table, so fetch it anew rather than keep it.
    const SocialEndpoints& For(const SocialHosts& hosts) {
        // The line breaks keep the hosts apart: without them "ab" and "c" would give the same key
        // as "a" and "bc".
        std::string key = hosts.proxy + '\n' + hosts.chat + '\n' + hosts.liveOps;
        if (!table || key != from) {
            table = std::make_unique<SocialEndpoints>(hosts);
            // Set after the table is built, so that a constructor that throws leaves the old pair
            // intact.
            from = std::move(key);
        }
        return *table;
    }
};

// One slot per environment, so that alternating between the two rebuilds neither.
Static<BuiltTable> production;
Static<BuiltTable> development;

}  // namespace

// A parent must be assigned before the addresses built on it, or those would consist of the suffix
// alone. With proxy "P", Api is "P/proxy/api/v1", TeamEp adds "/team" and JoinTeamEp ends as
// "P/proxy/api/v1/team/join".
SocialEndpoints::SocialEndpoints(const SocialHosts& hosts) {
    Api = hosts.proxy + "/proxy/api/v1";
    PlayerApi = Api + "/player";
    PlayerEp = PlayerApi;
    PlayerUp = PlayerApi + "/save";
    GetPlayerWithSocialIDEp = PlayerApi + "/{socialId}/detail";
    LeaderboardEp = Api + "/leaderboard";
    PlayerScoreEp = LeaderboardEp + "/{id}/score";
    BoardEp = LeaderboardEp + "/get_board_ext";
    EventGroupEp = LeaderboardEp + "/get_group";
    UserEp = LeaderboardEp + "/get_user";
    TournamentEp = Api + "/tournament";
    TournamentsAll = TournamentEp + "/all";
    TournamentsMine = TournamentEp + "/mine";
    TournamentsResult = TournamentEp + "/result";
    TournamentAddScoreEp = TournamentEp + "/score";
    TournamentAddScoresEp = TournamentEp + "/scores";
    TournamentInit = TournamentEp + "/init";
    TournamentGetBoardEp = TournamentEp + "/get_board";
    TournamentJoinEp = TournamentEp + "/join";
    TournamentClaimEp = TournamentEp + "/result/claim";
    TournamentRefreshEp = TournamentEp + "/refresh";
    TournamentGetStatesEp = TournamentEp + "/states";
    TournamentAddMatchEp = TournamentEp + "/add_match";
    TournamentListMatchesEp = TournamentEp + "/list_matches";
    HonorWallEp = Api + "/honorwall";
    HonorWallGrantEp = HonorWallEp + "/grant";
    HealthCheckEp = hosts.proxy;
    TeamEp = Api + "/team";
    GetTeamsEp = TeamEp + "/suggest";
    SearchTeamsEp = TeamEp + "/search";
    GetTeamDetailEp = TeamEp + "/detail";
    JoinTeamEp = TeamEp + "/join";
    CreateTeamEp = TeamEp + "/create";
    UpdateTeamEp = TeamEp + "/update";
    LeaveTeamEp = TeamEp + "/leave";
    PromoteTeamMemberEp = TeamEp + "/promote_member";
    DemoteTeamMemberEp = TeamEp + "/demote_member";
    KickTeamMemberEp = TeamEp + "/kick_member";
    AcceptJoinEp = TeamEp + "/accept";
    RejectJoinEp = TeamEp + "/reject";
    JoinRequestsEp = TeamEp + "/join_requests";
    PlayerJoinRequestsEp = TeamEp + "/player_join_requests";
    ChatEp = hosts.chat + "/chat_server/api/v1";
    IncrementStatEp = TeamEp + "/stat/increment";
    UpdateTeamStatEp = TeamEp + "/update_stat";
    UpdatePlayerStatEp = PlayerApi + "/update_stat";
    TeamTopStatEp = TeamEp + "/top_stat";
    PlayerTopStatEp = PlayerApi + "/top_stat";
    GetInboxEp = Api + "/inbox/get";
    InboxReadEp = Api + "/inbox/mark_as_read";
    TeamCoopEventEp = Api + "/team_coop_event";
    TeamCoopEventIncrementEp = TeamCoopEventEp + "/increment";
    TeamCoopEventSetClaimedEp = TeamCoopEventEp + "/set_claimed";
    TeamCoopEventCheckRewardsEp = TeamCoopEventEp + "/check_rewards";
    TeamWarEp = Api + "/team_war";
    TeamWarStateEp = TeamWarEp + "/state";
    TeamWarRankingEp = TeamWarEp + "/ranking";
    TeamWarPhaseRankingEp = TeamWarEp + "/phase_ranking";
    TeamWarAddScoreEp = TeamWarEp + "/add_score";
    ReportURL = hosts.liveOps + "/social";
}

const SocialEndpoints& SocialConst::Get() {
    return production->For(PublisherServices::Social().production);
}

const SocialEndpoints& SocialConstDev::Get() {
    return development->For(PublisherServices::Social().development);
}

std::string PercentEncodeSegment(std::string_view text) {
    std::string encoded;
    for (const char each : text) {
        // std::isalnum is undefined for negative values, which a plain char can hold for bytes
        // above 127.
        const auto byte = static_cast<unsigned char>(each);
        if (std::isalnum(byte) || each == '-' || each == '_' || each == '.' || each == '~') {
            encoded += each;
        } else {
            // The escape covers one byte, so "/" becomes "%2F" and a two-byte UTF-8 letter becomes
            // two escapes.
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

std::string WithSocialId(std::string_view endpoint, std::string_view socialId) {
    std::string address(endpoint);
    constexpr std::string_view kPlaceholder = "{socialId}";
    // Replaces the first placeholder; an endpoint without one comes back unchanged. The id "a/b"
    // turns "/{socialId}/detail" into "/a%2Fb/detail".
    if (const auto at = address.find(kPlaceholder); at != std::string::npos)
        address.replace(at, kPlaceholder.size(), PercentEncodeSegment(socialId));
    return address;
}

}  // namespace zarv::inline QuillmorSocial
