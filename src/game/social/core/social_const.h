#pragma once

#include <string>
#include <string_view>

namespace zarv {
struct SocialHosts;
}

namespace zarv::inline QuillmorSocial {

/// Every address of the social services in one environment, each built from its parent and a fixed suffix. Two
/// carry a placeholder that the operation fills: "{socialId}" and "{id}".
struct SocialEndpoints {
    explicit SocialEndpoints(const SocialHosts& hosts);

    std::string Api, PlayerApi, PlayerEp, PlayerUp, GetPlayerWithSocialIDEp;
    std::string LeaderboardEp, PlayerScoreEp, BoardEp, EventGroupEp, UserEp;
    std::string TournamentEp, TournamentsAll, TournamentsMine, TournamentsResult, TournamentAddScoreEp,
        TournamentAddScoresEp, TournamentInit, TournamentGetBoardEp, TournamentJoinEp, TournamentClaimEp,
        TournamentRefreshEp, TournamentGetStatesEp, TournamentAddMatchEp, TournamentListMatchesEp;
    std::string HonorWallEp, HonorWallGrantEp, HealthCheckEp;
    std::string TeamEp, GetTeamsEp, SearchTeamsEp, GetTeamDetailEp, JoinTeamEp, CreateTeamEp, UpdateTeamEp, LeaveTeamEp,
        PromoteTeamMemberEp, DemoteTeamMemberEp, KickTeamMemberEp, AcceptJoinEp, RejectJoinEp, JoinRequestsEp,
        PlayerJoinRequestsEp;
    std::string ChatEp;
    std::string IncrementStatEp, UpdateTeamStatEp, UpdatePlayerStatEp, TeamTopStatEp, PlayerTopStatEp;
    std::string GetInboxEp, InboxReadEp;
    std::string TeamCoopEventEp, TeamCoopEventIncrementEp, TeamCoopEventSetClaimedEp, TeamCoopEventCheckRewardsEp;
    std::string TeamWarEp, TeamWarStateEp, TeamWarRankingEp, TeamWarPhaseRankingEp, TeamWarAddScoreEp;
    std::string ReportURL;
};

/// The production services, built from the settings on first use.
struct SocialConst {
    static const SocialEndpoints& Get();
};

/// The development services, built from the settings on first use.
struct SocialConstDev {
    static const SocialEndpoints& Get();
};

/// Escapes every byte but letters, digits, "-", "_", "." and "~", so that the text stays one path segment.
std::string PercentEncodeSegment(std::string_view text);
/// The address with "{socialId}" replaced by the encoded id.
std::string WithSocialId(std::string_view endpoint, std::string_view socialId);

}  // namespace zarv::inline QuillmorSocial
